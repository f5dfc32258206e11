/*
 * Builds parameterized delete, update and insert statements from records in a cell table and runs
 * them through a transaction. The constructor prepares one where clause from the key columns,
 * which remove and change share; append_key supplies its values in the same column order.
 * Placeholders are matched by position, so each list of names and its list of parameters must be
 * built in step. Nothing is committed here: after a failure, the statements already sent stay in
 * the caller's unit of work.
 */
#include "runtime/data/table_writer.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/text/number.h"
#include "runtime/text/text.h"

namespace runtime {
namespace {

// Also the size of the one statement text that insert repeats for full batches.
constexpr std::size_t rows_per_insert = 200;

void append_item(std::string& list, std::string_view separator, std::string_view item) {
  if (!list.empty()) list += separator;
  list += item;
}

}  // namespace

std::string key_text(const data_definition& definition, const cell_table& cells,
                     cell_table::record row) {
  std::string key;
  for (std::size_t column = 0; column < definition.columns.size(); ++column) {
    const value item = cells.get(row, column);
    const auto* code = std::get_if<std::string_view>(&item);
    // Only text keys are shown; a key cell holding null or a number is left out.
    if (definition.columns[column].key && code != nullptr) {
      append_item(key, "/", concat("'", *code, "'"));
    }
  }
  return key;
}

// Keeps references to all three arguments, so they must outlive the writer. For keys a and b the
// clause becomes " where a = ? and b = ?".
table_writer::table_writer(transaction& database, const data_definition& definition,
                           const cell_table& cells)
    : database_(database), definition_(definition), cells_(cells) {
  for (const auto& column : definition.columns) {
    if (column.key) append_item(where_key_, " and ", concat(column.name, " = ?"));
  }
  // With an empty clause, remove and change would apply to the whole table.
  if (where_key_.empty()) throw std::logic_error("the definition has no key to update by");
  where_key_.insert(0, " where ");
}

status table_writer::remove(record row) const {
  std::vector<value> parameters;
  append_key(row, parameters);
  return database_.execute(concat("delete from ", definition_.update_table, where_key_), parameters)
      .outcome;
}

status table_writer::change(record retrieved, record current) const {
  std::string assignments;
  std::vector<value> parameters;
  for (std::size_t column = 0; column < definition_.columns.size(); ++column) {
    const value item = stored_value(current, column);
    // Both sides are compared as they would be stored, so decimals that differ only beyond the
    // rounding cause no update.
    if (item == stored_value(retrieved, column)) continue;
    append_item(assignments, ", ", concat(definition_.columns[column].name, " = ?"));
    parameters.push_back(item);
  }
  if (parameters.empty()) return {};

  // The key comes from the retrieved record, because the current one may hold an edited key that
  // the database doesn't know yet. It goes last, as the where clause follows the assignments.
  append_key(retrieved, parameters);
  const auto [outcome, rows] = database_.execute(
      concat("update ", definition_.update_table, " set ", assignments, where_key_), parameters);
  if (outcome.ok() && rows == 0) {
    return status::failure(
        concat("(代码为", key_text(definition_, cells_, retrieved), "的记录已被其他用户删除)"));
  }
  return outcome;
}

// Sends 450 rows as batches of 200, 200 and 50. Full batches share one text, which the transaction
// can prepare once and reuse. The first failing batch ends the loop.
status table_writer::insert(std::span<const record> rows) const {
  const std::string full_statement = insert_statement(rows_per_insert);
  std::vector<value> parameters;
  while (!rows.empty()) {
    const std::size_t count = std::min(rows.size(), rows_per_insert);
    parameters.clear();
    for (const record row : rows.first(count)) {
      for (std::size_t column = 0; column < definition_.columns.size(); ++column) {
        parameters.push_back(stored_value(row, column));
      }
    }
    const auto sent = database_.execute(
        count == rows_per_insert ? full_statement : insert_statement(count), parameters);
    if (!sent.outcome.ok()) return sent.outcome;
    rows = rows.subspan(count);
  }
  return {};
}

// SQLite would keep every digit, so the rounding is done here for both engines.
value table_writer::stored_value(record row, std::size_t column) const {
  const value item = cells_.get(row, column);
  if (definition_.columns[column].type != column_type::decimal || is_null(item)) return item;
  // A decimal column must hold a number or null; std::get throws on a text.
  return round_decimal(std::get<double>(item), decimal_places);
}

void table_writer::append_key(record row, std::vector<value>& parameters) const {
  for (std::size_t column = 0; column < definition_.columns.size(); ++column) {
    if (definition_.columns[column].key) parameters.push_back(cells_.get(row, column));
  }
}

// For columns a and b and two rows: "insert into t (a, b) values (?, ?), (?, ?)". The parameters
// therefore run row by row, and by column within each row.
std::string table_writer::insert_statement(std::size_t rows) const {
  std::string names;
  std::string placeholders;
  for (const auto& column : definition_.columns) {
    append_item(names, ", ", column.name);
    append_item(placeholders, ", ", "?");
  }
  std::string tuples;
  for (std::size_t row = 0; row < rows; ++row) {
    append_item(tuples, ", ", concat("(", placeholders, ")"));
  }
  return concat("insert into ", definition_.update_table, " (", names, ") values ", tuples);
}

}  // namespace runtime
