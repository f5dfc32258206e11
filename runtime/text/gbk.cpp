/*
 * Converts between UTF-8 and GBK with iconv and measures UTF-8 text in GBK bytes without
 * converting it. ASCII is the same in both encodings and is copied straight through; other text
 * goes to one converter per direction and thread. `to_gbk` checks its result by sending it back
 * through `from_gbk`, and the lossy form calls `to_gbk` one character at a time.
 */
#include "runtime/text/gbk.h"

#include <iconv.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "runtime/text/text.h"

namespace runtime {
namespace {

class converter {
 public:
  converter(const char* to, const char* from) : handle_(iconv_open(to, from)) {
    if (reinterpret_cast<std::intptr_t>(handle_) == -1) {
      // The destructor doesn't run after a throw here, so it never closes an invalid handle.
      throw std::runtime_error("系统不支持GBK编码 (iconv CP936)");
    }
  }
  ~converter() { iconv_close(handle_); }
  converter(const converter&) = delete;
  converter& operator=(const converter&) = delete;

  std::optional<std::string> operator()(std::string_view source) {
    // The greatest growth is the euro sign's, from one byte to three.
    std::string result(source.size() * 3, '\0');
    char* in = const_cast<char*>(source.data());  // iconv only reads through it
    char* out = result.data();
    std::size_t in_left = source.size();
    std::size_t out_left = result.size();
    // iconv returns -1 for an error and otherwise the number of characters it converted
    // irreversibly, so only 0 means an exact result.
    if (iconv(handle_, &in, &in_left, &out, &out_left) != 0) return std::nullopt;
    result.resize(result.size() - out_left);
    return result;
  }

 private:
  iconv_t handle_;
};

bool is_ascii(std::string_view text) {
  return std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Code page 936 has the euro sign as a single byte, though it takes three in UTF-8.
std::size_t gbk_size(std::string_view character) {
  return character.size() == 1 || character == "€" ? 1 : 2;
}

}  // namespace

std::optional<std::string> to_gbk(std::string_view text) {
  if (is_ascii(text)) return std::string(text);
  // A conversion handle must not be used by two threads at once, hence one for each thread, opened
  // at its first text beyond ASCII.
  thread_local converter convert("CP936", "UTF-8");
  auto bytes = convert(text);
  // iconv drops a few characters without complaint; only the way back shows it.
  if (!bytes || from_gbk(*bytes) != text) return std::nullopt;
  return bytes;
}

std::string to_gbk_lossy(std::string_view text) {
  std::string bytes;
  while (!text.empty()) {
    const auto character = first_character(text);
    bytes += to_gbk(character).value_or("?");
    text.remove_prefix(character.size());
  }
  return bytes;
}

std::optional<std::string> from_gbk(std::string_view bytes) {
  if (is_ascii(bytes)) return std::string(bytes);
  thread_local converter convert("UTF-8", "CP936");
  return convert(bytes);
}

std::size_t gbk_length(std::string_view text) {
  std::size_t length = 0;
  while (!text.empty()) {
    const auto character = first_character(text);
    length += gbk_size(character);
    text.remove_prefix(character.size());
  }
  return length;
}

// A length that ends inside a character moves on past it: for "中a" and length 1, the first
// character counts 2 and the result is offset 3. A length beyond the text gives the text's size.
std::size_t offset_after_gbk_bytes(std::string_view text, std::size_t length) {
  std::size_t offset = 0;
  for (std::size_t passed = 0; passed < length && offset < text.size();) {
    const auto character = first_character(text.substr(offset));
    passed += gbk_size(character);
    offset += character.size();
  }
  return offset;
}

}  // namespace runtime
