#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/data/cell_table.h"
#include "runtime/data/data_definition.h"
#include "runtime/data/value.h"
#include "runtime/status.h"

namespace runtime {

class output_file;
class transaction;

// Rows count from 1; 0 is "no row".
using row_number = int;

// Rows in memory that remember what became of them since they were retrieved. Naming a row or a
// column that doesn't exist is a programming error and throws.
class datastore {
 public:
  explicit datastore(const data_definition& definition);
  virtual ~datastore() = default;
  datastore(const datastore&) = delete;
  datastore& operator=(const datastore&) = delete;

  const data_definition& definition() const { return definition_; }

  // Rows

  row_number rowcount() const { return static_cast<row_number>(rows_.size()); }
  value getitem(row_number row, std::string_view column) const;
  std::optional<std::string_view> getitemstring(row_number row, std::string_view column) const;
  std::optional<double> getitemnumber(row_number row, std::string_view column) const;
  // The value before any `setitem`; nothing for an inserted row.
  std::optional<value> getitem_as_retrieved(row_number row, std::string_view column) const;
  void setitem(row_number row, std::string_view column, const value& item);

  // Appends a row of nulls.
  row_number insertrow();
  // Removes all the given rows in one pass; the others keep their order and move up.
  void deleterows(std::span<const row_number> rows);
  // Forgets every row, the deleted ones included.
  void reset();

  // Order

  // The criteria for the next sort or retrieval; moves no row.
  void setsort(std::optional<sort_order> criteria) { criteria_ = criteria; }
  // Nulls come first, and equal rows keep their order.
  void sort();
  // The criteria that the rows were last sorted by.
  std::optional<sort_order> sorted_by() const { return sorted_by_; }

  // Database

  void settransobject(transaction& database) { database_ = &database; }
  const std::string& getsqlselect() const { return select_; }
  void setsqlselect(std::string select) { select_ = std::move(select); }

  // Replaces the rows with the query's result, sorted. A failure leaves no rows.
  status retrieve();

  // Sends the deleted, then the changed, then the inserted rows. The caller commits or rolls
  // back. The rows stay marked as they are, so a second call would send them again.
  status update() const;

  // Text: one line for each row, in GBK, with TAB between the fields and null as an empty field.

  // Appends all lines or none. Returns the number of rows added, or minus the number of the first
  // line that doesn't fit the definition or lacks its CR LF.
  int importstring(std::string_view bytes);

  // Fails on a row that GBK text can't carry. A TAB, CR or LF in a value becomes a blank.
  status saveas(output_file& file) const;

  // The row's key, for messages.
  std::string key_text(row_number row) const;

 protected:
  // For a grid, which has to redraw.
  enum class change { item, row_count, all_rows };
  virtual void changed(change /*what*/) {}

 private:
  using record = cell_table::record;
  static constexpr record no_record = std::numeric_limits<record>::max();

  // An unchanged row has one record for both.
  struct row_records {
    record current;
    record retrieved;  // no_record for an inserted row
  };

  std::size_t column_index(std::string_view column) const;
  transaction& database() const;
  bool import_line(std::string_view line);
  bool append_line(record row, std::string& bytes) const;

  const data_definition& definition_;
  transaction* database_ = nullptr;
  std::string select_;
  std::optional<sort_order> criteria_;
  std::optional<sort_order> sorted_by_;
  cell_table cells_;
  std::vector<row_records> rows_;
  std::vector<record> deleted_;
};

}  // namespace runtime
