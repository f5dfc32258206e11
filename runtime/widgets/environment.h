#pragma once

#include <cstdint>
#include <optional>

namespace runtime {

enum class processor_class { i286, i386, i486, pentium, other };
enum class os_kind { windows, windows_nt, macintosh, other };

struct environment {
  processor_class processor;
  os_kind os;
  std::int16_t os_major_version;
  std::int32_t screen_colors;
  std::int32_t screen_width;  // real pixels
  std::int32_t screen_height;
};

// This machine and its main screen; nothing when either can't be asked.
std::optional<environment> getenvironment();

}  // namespace runtime
