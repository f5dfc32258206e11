#include "runtime/data/cell_table.h"

#include <cmath>
#include <limits>

namespace runtime {
namespace {

constexpr double null_number = std::numeric_limits<double>::quiet_NaN();

}  // namespace

cell_table::cell_table(std::span<const column_definition> columns) {
  for (const auto& column : columns) {
    columns_.push_back({.is_text = column.type == column_type::text});
  }
}

cell_table::record cell_table::add() {
  for (auto& cells : columns_) {
    if (cells.is_text) {
      cells.texts.push_back(nullptr);
    } else {
      cells.numbers.push_back(null_number);
    }
  }
  return size_++;
}

cell_table::record cell_table::add_copy(record source) {
  const record copy = add();
  for (auto& cells : columns_) {
    if (cells.is_text) {
      cells.texts[copy] = cells.texts[source];
    } else {
      cells.numbers[copy] = cells.numbers[source];
    }
  }
  return copy;
}

void cell_table::clear() {
  for (auto& cells : columns_) cells = {.is_text = cells.is_text};
  texts_.clear();
  size_ = 0;
}

value cell_table::get(record from, std::size_t column) const {
  const auto& cells = columns_[column];
  if (cells.is_text) {
    const std::string* text = cells.texts[from];
    return text != nullptr ? value(*text) : null;
  }
  const double number = cells.numbers[from];
  return std::isnan(number) ? null : value(number);
}

void cell_table::set(record in, std::size_t column, const value& item) {
  auto& cells = columns_[column];
  if (cells.is_text) {
    cells.texts[in] = is_null(item) ? nullptr : intern(std::get<std::string_view>(item));
  } else {
    cells.numbers[in] = is_null(item) ? null_number : std::get<double>(item);
  }
}

const std::string* cell_table::intern(std::string_view text) {
  const auto known = texts_.find(text);
  return known != texts_.end() ? &*known : &*texts_.emplace(text).first;
}

}  // namespace runtime
