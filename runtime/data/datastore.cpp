#include "runtime/data/datastore.h"

#include <algorithm>
#include <stdexcept>
#include <variant>

#include "runtime/data/table_writer.h"
#include "runtime/data/transaction.h"
#include "runtime/text/gbk.h"
#include "runtime/text/text.h"

namespace runtime {
namespace {

std::size_t position(row_number row) { return static_cast<std::size_t>(row - 1); }

template <typename T>
std::optional<T> unless_null(const value& item) {
  return is_null(item) ? std::nullopt : std::optional(std::get<T>(item));
}

using sort_key = std::variant<std::monostate, double, std::string>;

sort_key sort_key_of(const value& item) {
  // GBK has the common characters in the order of their pinyin, which is how people look for them.
  if (const auto* text = std::get_if<std::string_view>(&item)) return to_gbk_lossy(lower(*text));
  if (const auto* number = std::get_if<double>(&item)) return *number;
  return {};
}

}  // namespace

datastore::datastore(const data_definition& definition)
    : definition_(definition),
      select_(definition.select),
      criteria_(definition.sort),
      cells_(definition.columns) {}

value datastore::getitem(row_number row, std::string_view column) const {
  return cells_.get(rows_.at(position(row)).current, column_index(column));
}

std::optional<std::string_view> datastore::getitemstring(row_number row,
                                                         std::string_view column) const {
  return unless_null<std::string_view>(getitem(row, column));
}

std::optional<double> datastore::getitemnumber(row_number row, std::string_view column) const {
  return unless_null<double>(getitem(row, column));
}

std::optional<value> datastore::getitem_as_retrieved(row_number row,
                                                     std::string_view column) const {
  const record retrieved = rows_.at(position(row)).retrieved;
  if (retrieved == no_record) return std::nullopt;
  return cells_.get(retrieved, column_index(column));
}

void datastore::setitem(row_number row, std::string_view column, const value& item) {
  auto& [current, retrieved] = rows_.at(position(row));
  const std::size_t index = column_index(column);
  if (cells_.get(current, index) == item) return;
  if (current == retrieved) current = cells_.add_copy(retrieved);
  cells_.set(current, index, item);
  changed(change::item);
}

row_number datastore::insertrow() {
  rows_.push_back({.current = cells_.add(), .retrieved = no_record});
  changed(change::row_count);
  return rowcount();
}

void datastore::deleterows(std::span<const row_number> rows) {
  for (const row_number row : rows) {
    auto& [current, retrieved] = rows_.at(position(row));
    if (retrieved != no_record) deleted_.push_back(retrieved);
    current = retrieved = no_record;
  }
  std::erase_if(rows_, [](const row_records& row) { return row.current == no_record; });
  changed(change::all_rows);
}

void datastore::reset() {
  rows_.clear();
  deleted_.clear();
  cells_.clear();
  changed(change::all_rows);
}

void datastore::sort() {
  if (criteria_) {
    const std::size_t column = column_index(criteria_->column);
    std::vector<std::pair<sort_key, row_records>> keyed;
    keyed.reserve(rows_.size());
    for (const auto& row : rows_) {
      keyed.emplace_back(sort_key_of(cells_.get(row.current, column)), row);
    }
    std::ranges::stable_sort(keyed, [this](const auto& a, const auto& b) {
      return criteria_->descending ? b.first < a.first : a.first < b.first;
    });
    std::ranges::transform(keyed, rows_.begin(), [](const auto& row) { return row.second; });
    sorted_by_ = criteria_;
  }
  changed(change::all_rows);
}

status datastore::retrieve() {
  reset();
  auto retrieved = database().query(select_, definition_.columns, [&](std::span<const value> row) {
    const record added = cells_.add();
    for (std::size_t column = 0; column < row.size(); ++column) {
      cells_.set(added, column, row[column]);
    }
    rows_.push_back({.current = added, .retrieved = added});
  });
  if (!retrieved.ok()) reset();
  sort();
  return retrieved;
}

status datastore::update() const {
  const table_writer table(database(), definition_, cells_);
  // Deletes go first: a merge may remove a row and then add one with the same key.
  for (const record row : deleted_) {
    if (auto sent = table.remove(row); !sent.ok()) return sent;
  }
  std::vector<record> inserted;
  for (const auto& [current, retrieved] : rows_) {
    if (retrieved == no_record) {
      inserted.push_back(current);
    } else if (current != retrieved) {
      if (auto sent = table.change(retrieved, current); !sent.ok()) return sent;
    }
  }
  return table.insert(inserted);
}

std::string datastore::key_text(row_number row) const {
  return runtime::key_text(definition_, cells_, rows_.at(position(row)).current);
}

std::size_t datastore::column_index(std::string_view column) const {
  const auto& columns = definition_.columns;
  for (std::size_t index = 0; index < columns.size(); ++index) {
    if (columns[index].name == column) return index;
  }
  throw std::invalid_argument(concat("no column ", column));
}

transaction& datastore::database() const {
  if (database_ == nullptr) throw std::logic_error("the datastore has no transaction");
  return *database_;
}

}  // namespace runtime
