/*
 * Maps lower-cased codes to row numbers, so that finding a row needs no scan of the datastore.
 * Both classes read the existing rows once when built, then record each row they append, which
 * keeps map and datastore in step. The nutrient row index leans on the code index: it files rows
 * under the nutrient's row number there instead of its code.
 */
#include "import/row_index.h"

#include "runtime/text/text.h"

namespace exchange {

using runtime::lower;
using runtime::row_number;

code_index::code_index(runtime::datastore& rows, column::name code_column)
    : rows_(rows), code_column_(code_column) {
  for (row_number row = 1; row <= rows.rowcount(); ++row) {
    if (const auto code = rows.getitemstring(row, code_column)) {
      // try_emplace keeps the entry it has: if rows 2 and 5 share a code, 2 stays.
      first_rows_.try_emplace(lower(*code), row);
    }
  }
}

row_number code_index::find(std::string_view code) const {
  const auto found = first_rows_.find(lower(code));
  return found != first_rows_.end() ? found->second : 0;
}

matched_row code_index::find_or_append(std::string_view code) {
  if (const row_number row = find(code); row > 0) return {row, false};
  ++appended_;
  const row_number row = rows_.insertrow();
  rows_.setitem(row, code_column_, code);
  first_rows_.emplace(lower(code), row);
  return {row, true};
}

nutrient_row_index::nutrient_row_index(runtime::datastore& rows, column::name item_column,
                                       const code_index& nutrients)
    : rows_(rows), item_column_(item_column) {
  for (row_number row = 1; row <= rows.rowcount(); ++row) {
    const auto item_code = rows.getitemstring(row, item_column);
    const auto nutrient_code = rows.getitemstring(row, column::yingyangsudaima);
    if (item_code && nutrient_code) {
      // Rows whose nutrient is unknown gather under 0, a key that merge_nutrient_row turns away
      // before it asks.
      rows_of(*item_code).emplace(nutrients.find(*nutrient_code), row);
    }
  }
}

matched_row nutrient_row_index::find_or_append(const key& pair) {
  item_rows& known = rows_of(pair.item_code);
  const auto first = known.lower_bound(pair.nutrient);
  if (first != known.end() && first->first == pair.nutrient) return {first->second, false};

  ++appended_;
  const row_number row = rows_.insertrow();
  rows_.setitem(row, item_column_, pair.item_code);
  rows_.setitem(row, column::yingyangsudaima, pair.nutrient_code);
  known.emplace_hint(first, pair.nutrient, row);
  return {row, true};
}

// Erases only the first match: with rows 4 and 9 for one pair, 4 goes and a later find_or_append
// gives 9. The pair must still be indexed, since the iterator is used as it comes.
void nutrient_row_index::remove(const key& pair) {
  item_rows& known = rows_of(pair.item_code);
  const auto first = known.lower_bound(pair.nutrient);
  removed_.push_back(first->second);
  known.erase(first);
}

void nutrient_row_index::delete_removed() { rows_.deleterows(removed_); }

nutrient_row_index::item_rows& nutrient_row_index::rows_of(std::string_view item_code) {
  // Creates an empty entry for an item not met before.
  return items_[lower(item_code)];
}

}  // namespace exchange
