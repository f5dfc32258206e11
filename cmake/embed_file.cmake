# embed_file(TARGET FILE) lets TARGET's sources write
#
#   constexpr unsigned char logo[] = {
#   #include "logo.png.inc"
#   };
#
# Qt's resources would do the same, but the window libraries don't link Qt.
function(embed_file target file)
  cmake_path(ABSOLUTE_PATH file)
  cmake_path(GET file FILENAME name)
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/embedded)
  file(READ ${file} bytes HEX)
  string(REGEX REPLACE "(..)" "0x\\1," bytes ${bytes})
  file(CONFIGURE OUTPUT ${folder}/${name}.inc CONTENT "${bytes}\n")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
  target_include_directories(${target} PRIVATE ${folder})
endfunction()
