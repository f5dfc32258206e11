#pragma once

#include <optional>
#include <string>
#include <utility>

namespace runtime {

// Success, or a failure with a text that is fit to show to the user.
class [[nodiscard]] status {
 public:
  status() = default;

  static status failure(std::string message) {
    status result;
    result.message_ = std::move(message);
    return result;
  }

  bool ok() const { return !message_.has_value(); }
  std::string message() const { return message_.value_or(""); }

 private:
  std::optional<std::string> message_;
};

}  // namespace runtime
