/*
 * Answers Qt's questions about cells and headings by reading the datastore and the definition at
 * that moment, without a copy of the cells. row_count_ is the number of rows that the views have
 * been told of, and follow_row_count brings it into line with the datastore. Rows count from 0
 * here and from 1 in the datastore.
 */
#include "runtime/widgets/toolkit/grid_model.h"

#include "runtime/text/number.h"
#include "runtime/text/text.h"
#include "runtime/widgets/toolkit/toolkit.h"

namespace runtime {
namespace {

std::string display_text(const grid_column& column, const value& item) {
  // A column's own function comes first and is given nulls too.
  if (column.display != nullptr) return column.display(item);
  if (const auto* number = std::get_if<double>(&item)) return number_text(*number);
  return is_null(item) ? "" : on_one_line(std::string(std::get<std::string_view>(item)));
}

Qt::Alignment alignment(const grid_column& column, const value& item) {
  if (column.centred) return Qt::AlignCenter;
  return Qt::AlignVCenter | (std::holds_alternative<double>(item) ? Qt::AlignRight : Qt::AlignLeft);
}

}  // namespace

// Going from 3 rows to 5 reports rows 3 and 4 as new, and going back reports the same two as gone.
// Changes are always reported at the end, so after one in the middle the caller must redraw the
// rest. Qt wants the count changed between the begin and end calls.
void grid_model::follow_row_count() {
  const int count = rows_.rowcount();
  if (count > row_count_) {
    beginInsertRows({}, row_count_, count - 1);
    row_count_ = count;
    endInsertRows();
  } else if (count < row_count_) {
    beginRemoveRows({}, count, row_count_ - 1);
    row_count_ = count;
    endRemoveRows();
  }
}

int grid_model::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : row_count_;
}

int grid_model::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(definition_.columns.size());
}

QVariant grid_model::data(const QModelIndex& index, int role) const {
  // The datastore may have lost rows that the views haven't been told of yet.
  if (!index.isValid() || index.row() >= rows_.rowcount()) return {};
  const grid_column& shown = column(index.column());
  const value item = rows_.getitem(index.row() + 1, shown.name);
  switch (role) {
    case Qt::DisplayRole:
      return QString::fromStdString(display_text(shown, item));
    case Qt::TextAlignmentRole:
      return static_cast<int>(alignment(shown, item));
    case Qt::BackgroundRole:
      return to_qcolor(shown.background != nullptr ? shown.background(item) : button_face);
    default:
      return {};
  }
}

QVariant grid_model::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  return QString::fromUtf8(column(section).heading);
}

}  // namespace runtime
