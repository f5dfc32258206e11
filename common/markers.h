#pragma once

// The marker lines of an update file; docs/update-file.md describes the whole format.

#include <string>
#include <string_view>

#include "runtime/text/text.h"

namespace exchange {

inline constexpr std::string_view marker_start = "###'";
inline constexpr std::string_view end_marker_name = "全文结束";

inline std::string marker_line(std::string_view name) {
  return runtime::concat(marker_start, " ", name, "\r\n");
}

inline bool is_marker_line(std::string_view line) { return line.starts_with(marker_start); }

// The character after the marker's start is passed over, whatever it is.
inline bool is_marker_of(std::string_view line, std::string_view name) {
  return is_marker_line(line) && line.size() == marker_start.size() + 1 + name.size() &&
         line.ends_with(name);
}

}  // namespace exchange
