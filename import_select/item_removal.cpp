#include "import_select/item_removal.h"

#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "runtime/text/text.h"

namespace exchange {
namespace {

template <typename Predicate>
void delete_by_code(runtime::datastore& rows, column::name code_column, Predicate goes) {
  std::vector<runtime::row_number> doomed;
  for (runtime::row_number row = 1; row <= rows.rowcount(); ++row) {
    const auto code = rows.getitemstring(row, code_column);
    if (code && goes(*code)) doomed.push_back(row);
  }
  rows.deleterows(doomed);
}

}  // namespace

void remove_items(std::span<const std::optional<std::string_view>> codes, column::name code_column,
                  runtime::datastore& items, runtime::datastore& nutrient_rows,
                  progress_window& progress) {
  std::unordered_map<std::string_view, int> still_to_remove;
  for (const auto& code : codes) {
    progress.set_text(runtime::concat(removal_progress_text, code.value_or("")));
    if (code) ++still_to_remove[*code];
  }

  std::unordered_set<std::string_view> removed;
  delete_by_code(items, code_column, [&](std::string_view code) {
    const auto wanted = still_to_remove.find(code);
    if (wanted == still_to_remove.end() || wanted->second == 0) return false;
    --wanted->second;
    removed.insert(wanted->first);
    return true;
  });
  delete_by_code(nutrient_rows, code_column,
                 [&](std::string_view code) { return removed.contains(code); });
}

}  // namespace exchange
