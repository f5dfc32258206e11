/*
 * Small helpers for UTF-8 text that work on bytes; the bytes of characters beyond ASCII pass
 * through unchanged.
 */
#include "runtime/text/text.h"

#include <algorithm>

namespace runtime {

std::string lower(std::string_view text) {
  std::string result(text);
  for (char& c : result) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return result;
}

std::string on_one_line(std::string text) {
  std::ranges::replace_if(
      text, [](char c) { return c == '\t' || c == '\r' || c == '\n'; }, ' ');
  return text;
}

// Bytes of the form 10xxxxxx continue a character. A text that isn't empty yields at least one
// byte, even if malformed, so loops that remove the result come to an end.
std::string_view first_character(std::string_view text) {
  const auto continues = [](char c) { return (static_cast<unsigned char>(c) & 0xC0U) == 0x80U; };
  std::size_t size = 1;
  while (size < text.size() && continues(text[size])) ++size;
  return text.substr(0, size);
}

}  // namespace runtime
