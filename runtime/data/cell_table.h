#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <unordered_set>
#include <vector>

#include "runtime/data/data_definition.h"
#include "runtime/data/value.h"
#include "runtime/text/text.h"

namespace runtime {

// The memory behind a datastore: records that are only ever added. A cell takes eight bytes,
// since each distinct text is kept once and half a million rows repeat a few thousand codes.
class cell_table {
 public:
  using record = std::uint32_t;

  explicit cell_table(std::span<const column_definition> columns);
  cell_table(const cell_table&) = delete;  // the cells point into texts_
  cell_table& operator=(const cell_table&) = delete;

  record add();  // all null
  record add_copy(record source);
  void clear();

  value get(record from, std::size_t column) const;
  // Throws when the value is not of the column's kind.
  void set(record in, std::size_t column, const value& item);

 private:
  // A column uses one of its two vectors.
  struct column_cells {
    bool is_text = false;
    std::vector<const std::string*> texts = {};  // null is nullptr
    std::vector<double> numbers = {};            // null is NaN
  };

  const std::string* intern(std::string_view text);

  std::vector<column_cells> columns_;
  std::unordered_set<std::string, text_hash, std::equal_to<>> texts_;
  record size_ = 0;
};

}  // namespace runtime
