/*
 * Stores the merged rows in one transaction and then, in a second one, brings the library copies
 * of the same items up to date. The first checks the units against the database, sends the five
 * tables in order and commits; its failure is the caller's error. The library is refreshed from
 * the tables just committed, so it must come second, and its failure only produces a warning, as
 * the import itself is already stored.
 */
#include "import/save.h"

#include "common/code_list.h"
#include "common/tables.h"
#include "runtime/data/unit_of_work.h"
#include "runtime/text/text.h"

namespace exchange {
namespace {

using runtime::concat;
using runtime::status;

struct saved_table {
  runtime::datastore working_set::*current_rows;
  std::string_view label;  // begins its error text
};

// Each table comes after those that it refers to.
constexpr saved_table saved_tables[] = {
    {&working_set::ids_1, "营养素名称重复或数据有误, "},
    {&working_set::ids_2, "饲养标准"},
    {&working_set::ids_3, "饲养标准明细"},
    {&working_set::ids_4, "原料"},
    {&working_set::ids_5, "原料明细"},
};

// The merged contents are right only for the units that were retrieved, and the console has been
// typing for seconds since then.
status check_and_lock_units(const runtime::datastore& nutrients, runtime::transaction& sqlca) {
  for (runtime::row_number row = 1; row <= nutrients.rowcount(); ++row) {
    // The unit as the database gave it, whatever the merge has since put in the row.
    const auto retrieved_unit = nutrients.getitem_as_retrieved(row, column::danwei);
    if (!retrieved_unit) continue;  // a new nutrient, which its key guards
    const auto found =
        sqlca.select_one_and_lock("select danwei from yingyangsu where yingyangsudaima = ?",
                                  {nutrients.getitem(row, column::yingyangsudaima)});
    if (!found.outcome.ok()) {
      return status::failure("无法核对营养素的单位, " + found.outcome.message());
    }
    // Only the unit is compared, so another user's change to a nutrient's name or remark does not
    // stop the save here.
    if (found.exactly_one_row && runtime::or_null(found.text) == *retrieved_unit) continue;
    const auto* fate = found.exactly_one_row ? "的单位已被其他用户修改" : "已被其他用户删除";
    return status::failure(concat("营养素", nutrients.key_text(row), fate, ", 请重新导入. "));
  }
  return {};
}

status store(const working_set& rows, runtime::transaction& sqlca) {
  const runtime::unit_of_work work(sqlca);
  // Comes first and within the same transaction: the locks it takes last until the commit, so no
  // checked unit can change between the check and the update.
  if (auto checked = check_and_lock_units(rows.ids_1, sqlca); !checked.ok()) return checked;
  for (const auto& [current_rows, label] : saved_tables) {
    if (const auto sent = (rows.*current_rows).update(); !sent.ok()) {
      return status::failure(concat(label, sent.message()));
    }
  }
  return sqlca.commit();
}

// Replaces library entries with fresh copies from the main tables, but only for codes that the
// library already holds: of file codes 1, 2 and 3 with just 2 in the library, only 2 is renewed.
status refresh_kind(const item_kind& kind, const runtime::datastore& file_rows,
                    runtime::transaction& sqlca) {
  const auto lookup = concat("select ", kind.code_column, " from ", kind.library_items, " where ",
                             kind.code_column, " = ?");
  code_list held;
  for (runtime::row_number row = 1; row <= file_rows.rowcount(); ++row) {
    const auto code = file_rows.getitemstring(row, kind.code_column);
    const auto found = sqlca.select_one(lookup, {runtime::or_null(code)});
    if (!found.outcome.ok()) return found.outcome;
    if (found.exactly_one_row) held.add(code);
  }
  if (held.empty()) return {};

  const auto where = "\twhere " + held.condition_on(kind.code_column);
  // Nutrient rows are deleted before their items and inserted after them, so that none is left
  // without its item in between. The select * needs both tables to have their columns in the same
  // order.
  const std::string statements[] = {
      concat("delete from ", kind.library_nutrient_rows, where),
      concat("delete from ", kind.library_items, where),
      concat("insert into ", kind.library_items, "\tselect * from ", kind.items.name, "\t", where),
      concat("insert into ", kind.library_nutrient_rows, "\tselect * from ",
             kind.nutrient_rows.name, "\t", where),
  };
  for (const auto& statement : statements) {
    if (auto executed = sqlca.execute_immediate(statement); !executed.ok()) return executed;
  }
  return {};
}

status refresh_library(const working_set& rows, runtime::transaction& sqlca) {
  const runtime::unit_of_work work(sqlca);
  if (auto done = refresh_kind(feeding_standards, rows.ids_b, sqlca); !done.ok()) return done;
  if (auto done = refresh_kind(raw_materials, rows.ids_d, sqlca); !done.ok()) return done;
  return sqlca.commit();
}

}  // namespace

std::string save_current_rows(const working_set& rows, runtime::transaction& sqlca,
                              console& report) {
  if (const auto stored = store(rows, sqlca); !stored.ok()) return stored.message() + "存入失败!";
  if (!refresh_library(rows, sqlca).ok()) {
    report.say("警告! 系统原料库及系统饲养标准库更新失败!......");
  }
  return {};
}

}  // namespace exchange
