#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {

enum class column_type { text, whole, decimal };

// What a decimal column keeps.
inline constexpr int decimal_places = 3;

struct column_definition {
  std::string_view name;
  column_type type = column_type::text;
  bool key = false;
};

struct sort_order {
  std::string_view column;
  bool descending = false;

  bool operator==(const sort_order&) const = default;
};

// What a datastore holds and where it comes from. Definitions and their texts are constants that
// outlive every datastore.
struct data_definition {
  std::string select;
  std::vector<column_definition> columns;  // in the order of the query
  std::string_view update_table = {};
  std::optional<sort_order> sort = {};
};

}  // namespace runtime
