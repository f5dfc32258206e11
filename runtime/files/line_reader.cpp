/*
 * Cuts the blocks of a file into lines, joining a line that spans several blocks.
 */
#include "runtime/files/line_reader.h"

#include <algorithm>

namespace runtime {

status line_reader::read(line& next) {
  next.text.clear();
  next.ended = false;
  while (!next.ended) {
    if (position_ >= block_.size()) {
      position_ = 0;
      if (auto read = file_.read(block_); !read.ok() || block_.empty()) return read;
    }
    const std::size_t end = std::min(block_.find('\n', position_), block_.size());
    next.text.append(block_, position_, end - position_);
    next.ended = end < block_.size();
    // Steps over the LF; without one it passes the block's end, so the loop reads on.
    position_ = end + 1;
  }
  // Done on the joined line, since a block may end between CR and LF.
  if (next.text.ends_with('\r')) next.text.pop_back();
  return {};
}

}  // namespace runtime
