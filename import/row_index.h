#pragma once

// Indexes over the current rows, so that a merge takes time in proportion to its rows. Both find
// the first row whose code matches when letter case is ignored, and must be the only way by which
// rows come and go while they live.

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/columns.h"
#include "runtime/data/datastore.h"

namespace exchange {

struct matched_row {
  runtime::row_number row;
  bool is_new;
};

// Nutrients, feeding standards or raw materials by their code.
class code_index {
 public:
  code_index(runtime::datastore& rows, column::name code_column);

  // 0 when there is none.
  runtime::row_number find(std::string_view code) const;
  // An appended row takes the code as it is spelt here.
  matched_row find_or_append(std::string_view code);
  int appended() const { return appended_; }

 private:
  runtime::datastore& rows_;
  column::name code_column_;
  std::unordered_map<std::string, runtime::row_number> first_rows_;
  int appended_ = 0;
};

// The nutrient rows of standards or raw materials, by their item's code and their nutrient.
class nutrient_row_index {
 public:
  struct key {
    std::string_view item_code;
    std::string_view nutrient_code;
    runtime::row_number nutrient;  // what `nutrients` finds for that code
  };

  nutrient_row_index(runtime::datastore& rows, column::name item_column,
                     const code_index& nutrients);

  matched_row find_or_append(const key& pair);
  int appended() const { return appended_; }

  // Removes the row that find_or_append gave for the pair. It is found no more, but stays in the
  // datastore until `delete_removed`, so that no row number shifts meanwhile.
  void remove(const key& pair);
  // Ends the index's use.
  void delete_removed();

 private:
  // One item's rows by nutrient, in row order.
  using item_rows = std::multimap<runtime::row_number, runtime::row_number>;

  item_rows& rows_of(std::string_view item_code);

  runtime::datastore& rows_;
  column::name item_column_;
  std::unordered_map<std::string, item_rows> items_;
  std::vector<runtime::row_number> removed_;
  int appended_ = 0;
};

}  // namespace exchange
