#pragma once

// Conversion between UTF-8 and GBK (code page 936), and lengths counted in GBK bytes.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace runtime {

// Nothing when the text holds a character that GBK lacks.
std::optional<std::string> to_gbk(std::string_view text);

// Writes "?" for each character that GBK lacks. Not for data.
std::string to_gbk_lossy(std::string_view text);

// Nothing when the bytes are not GBK.
std::optional<std::string> from_gbk(std::string_view bytes);

// A character that GBK lacks counts 2, like a Chinese one.
std::size_t gbk_length(std::string_view text);

// Where in `text` the first character begins that has at least `length` GBK bytes before it.
std::size_t offset_after_gbk_bytes(std::string_view text, std::size_t length);

}  // namespace runtime
