#pragma once

#include <QAbstractTableModel>

#include "runtime/widgets/grid.h"

namespace runtime {

// Shows a grid's rows to Qt, straight from the datastore.
class grid_model : public QAbstractTableModel {
 public:
  grid_model(const datastore& rows, const grid_definition& definition)
      : rows_(rows), definition_(definition) {}

  const grid_definition& definition() const { return definition_; }
  const grid_column& column(int section) const {
    return definition_.columns.at(static_cast<std::size_t>(section));
  }

  // Tells the views of rows that came or went. Unlike a reset, it leaves their columns alone.
  void follow_row_count();

  void show_hand() { shows_hand_ = true; }
  bool shows_hand() const { return shows_hand_; }

  int rowCount(const QModelIndex& parent) const override;
  int columnCount(const QModelIndex& parent) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  const datastore& rows_;
  const grid_definition& definition_;
  int row_count_ = 0;
  bool shows_hand_ = false;
};

}  // namespace runtime
