#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace exchange {

// Codes as SQL string literals, joined by commas. This is the only way by which a code gets into
// the text of a statement.
class code_list {
 public:
  // A null code adds nothing.
  void add(std::optional<std::string_view> code);

  bool empty() const { return literals_.empty(); }

  // "column in ('A','B')"; the list must not be empty.
  std::string condition_on(std::string_view column) const;

 private:
  std::string literals_;
};

}  // namespace exchange
