#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "runtime/data/cell_table.h"
#include "runtime/data/data_definition.h"
#include "runtime/data/transaction.h"
#include "runtime/status.h"

namespace runtime {

// The record's key for a message: 'Y01' or 'Y01'/'CP'.
std::string key_text(const data_definition& definition, const cell_table& cells,
                     cell_table::record row);

// Turns a datastore's records into statements on the definition's table. Every value is bound.
class table_writer {
 public:
  using record = cell_table::record;

  table_writer(transaction& database, const data_definition& definition, const cell_table& cells);

  // A row that someone else has deleted already is no failure.
  status remove(record row) const;

  // Names only the columns that differ, so that someone else's edit of another column survives.
  // Fails when the row is gone.
  status change(record retrieved, record current) const;

  status insert(std::span<const record> rows) const;

 private:
  value stored_value(record row, std::size_t column) const;
  void append_key(record row, std::vector<value>& parameters) const;
  std::string insert_statement(std::size_t rows) const;

  transaction& database_;
  const data_definition& definition_;
  const cell_table& cells_;
  std::string where_key_;
};

}  // namespace runtime
