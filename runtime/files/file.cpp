/*
 * Reads and writes files through POSIX descriptors and turns errno into a status text for the
 * user. Both classes hold one descriptor, -1 while nothing is open, which `open` must fill before
 * bytes can move and which the destructor closes if it is still there. Reading delivers one block
 * per call; writing takes a lock, where the file system has them, before it touches the old
 * content. The free functions at the end work on paths alone.
 */
#include "runtime/files/file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <utility>

namespace runtime {
namespace {

constexpr std::size_t block_size = std::size_t{64} * 1024;

status last_failure() {
  switch (const int error = errno) {
    case ENOSPC:
    case EDQUOT:
      return status::failure("磁盘空间不足");
    case EFBIG:
      return status::failure("文件超过了允许的大小");
    case EIO:
      return status::failure("磁盘读写错误");
    default:
      return status::failure(std::generic_category().message(error));
  }
}

// EINTR means that a signal came before the call had done anything, so it is repeated instead of
// being reported as a failure.
template <typename Call>
ssize_t despite_signals(Call call) {
  ssize_t result = call();
  while (result < 0 && errno == EINTR) result = call();
  return result;
}

}  // namespace

input_file::~input_file() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

status input_file::open(const std::string& path) {
  descriptor_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  return descriptor_ < 0 ? last_failure() : status();
}

status input_file::read(std::string& block) {
  block.resize(block_size);
  const ssize_t size =
      despite_signals([&] { return ::read(descriptor_, block.data(), block.size()); });
  if (size < 0) return last_failure();
  // A read may deliver less than was asked for; zero bytes leave the block empty.
  block.resize(static_cast<std::size_t>(size));
  return {};
}

output_file::~output_file() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

status output_file::open(const std::string& path) {
  // O_TRUNC is left out because it would wipe the content before the lock shows whether another
  // writer has the file.
  descriptor_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  if (descriptor_ < 0) return last_failure();
  // Some file systems have no locks, and a device has no length; neither is a reason to refuse.
  if (::flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) return last_failure();
  if (::ftruncate(descriptor_, 0) != 0 && errno != EINVAL) return last_failure();
  return {};
}

status output_file::write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t size =
        despite_signals([&] { return ::write(descriptor_, bytes.data(), bytes.size()); });
    if (size < 0) return last_failure();
    // The system may take only a part of the bytes, so the loop goes on with the rest.
    bytes.remove_prefix(static_cast<std::size_t>(size));
  }
  return {};
}

status output_file::close() {
  // The member becomes -1 first, so that the destructor can't close the same number again after
  // the system has given it to another file.
  return ::close(std::exchange(descriptor_, -1)) != 0 ? last_failure() : status();
}

bool file_exists(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }

void file_delete(const std::string& path) {
  std::error_code ignored;
  // Resolving links first makes the removal hit the file and not the link. On failure the result
  // is an empty path, which is no regular file, so nothing is touched.
  const auto file = std::filesystem::canonical(path, ignored);
  if (!std::filesystem::is_regular_file(file, ignored)) return;
  if (!std::filesystem::remove(file, ignored)) std::filesystem::resize_file(file, 0, ignored);
}

}  // namespace runtime
