#pragma once

#include <optional>
#include <string_view>
#include <variant>

namespace runtime {

// Null, a number or a text. Null is neither 0 nor the empty text. A value only views its text:
// one from a datastore is good until that datastore is reset, retrieved again or destroyed.
using value = std::variant<std::monostate, double, std::string_view>;

inline constexpr value null;

inline bool is_null(const value& item) { return std::holds_alternative<std::monostate>(item); }

template <typename T>
value or_null(const std::optional<T>& item) {
  return item ? value(*item) : null;
}

}  // namespace runtime
