#pragma once

#include <cstddef>
#include <string>

#include "runtime/files/file.h"
#include "runtime/status.h"

namespace runtime {

// Reads a file line by line, as bytes. A line ends with LF or with CR LF.
class line_reader {
 public:
  struct line {
    std::string text;    // without the line end; empty also at the end of the file
    bool ended = false;  // false when the file stopped before a line end
  };

  status open(const std::string& path) { return file_.open(path); }
  status read(line& next);

 private:
  input_file file_;
  std::string block_;
  std::size_t position_ = 0;
};

}  // namespace runtime
