#pragma once

// All text inside the program is UTF-8.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace runtime {

template <typename... Pieces>
std::string concat(const Pieces&... pieces) {
  std::string text;
  (text.append(pieces), ...);
  return text;
}

// Folds A to Z only, as SQLite does. Folding more would take two codes that a database keeps
// apart for one, and store the contents of the second under the first.
std::string lower(std::string_view text);

// Every TAB, CR and LF becomes one blank.
std::string on_one_line(std::string text);

// The bytes of the first character; empty for an empty text.
std::string_view first_character(std::string_view text);

// Lets an unordered container of strings be searched with a view.
struct text_hash : std::hash<std::string_view> {
  using is_transparent = void;
};

}  // namespace runtime
