/*
 * Narrows the selects of the current rows to the codes in the file and runs them, kind by kind.
 * Items and their nutrient rows share one code column, so one condition serves both. The first
 * failure ends the retrieval and becomes the error text.
 */
#include "import/retrieval.h"

#include <initializer_list>

#include "common/code_list.h"
#include "common/columns.h"
#include "runtime/text/text.h"

namespace exchange {
namespace {

runtime::status retrieve_kind(const runtime::datastore& file_rows, column::name code_column,
                              std::initializer_list<runtime::datastore*> targets) {
  code_list codes;
  for (runtime::row_number row = 1; row <= file_rows.rowcount(); ++row) {
    codes.add(file_rows.getitemstring(row, code_column));
  }
  // Without codes there is no condition to build, and the targets are left unretrieved.
  if (codes.empty()) return {};

  for (runtime::datastore* target : targets) {
    // Appends to the select it finds, so a second call would add a second where.
    target->setsqlselect(
        runtime::concat(target->getsqlselect(), "\r\n where ", codes.condition_on(code_column)));
    if (auto retrieved = target->retrieve(); !retrieved.ok()) return retrieved;
  }
  return {};
}

}  // namespace

std::string retrieve_current_rows(working_set& rows) {
  auto retrieved = retrieve_kind(rows.ids_a, column::yingyangsudaima, {&rows.ids_1});
  if (retrieved.ok()) {
    retrieved = retrieve_kind(rows.ids_b, column::biaozhundaima, {&rows.ids_2, &rows.ids_3});
  }
  if (retrieved.ok()) {
    retrieved = retrieve_kind(rows.ids_d, column::yuanliaodaima, {&rows.ids_4, &rows.ids_5});
  }
  return retrieved.ok() ? "" : "读入数据失败! " + retrieved.message();
}

}  // namespace exchange
