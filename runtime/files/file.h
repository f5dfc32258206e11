#pragma once

// Files as streams of bytes. A failure's message is its cause alone; the caller says what was
// being done.

#include <string>
#include <string_view>

#include "runtime/status.h"

namespace runtime {

class input_file {
 public:
  input_file() = default;
  ~input_file();
  input_file(const input_file&) = delete;
  input_file& operator=(const input_file&) = delete;

  status open(const std::string& path);

  // Replaces `block` with the next bytes; it is empty at the end of the file.
  status read(std::string& block);

 private:
  int descriptor_ = -1;
};

// Writes are not buffered: each has reached the system, or failed, when it returns.
class output_file {
 public:
  output_file() = default;
  ~output_file();
  output_file(const output_file&) = delete;
  output_file& operator=(const output_file&) = delete;

  // Replaces any earlier content. Fails, leaving that content alone, while another writer has
  // the file.
  status open(const std::string& path);
  status write(std::string_view bytes);
  status close();

 private:
  int descriptor_ = -1;
};

bool file_exists(const std::string& path);

// Deletes the regular file that `path` leads to, or empties it where its folder forbids that.
// Devices and pipes are left alone.
void file_delete(const std::string& path);

}  // namespace runtime
