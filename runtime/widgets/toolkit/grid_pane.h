#pragma once

#include <QTableView>

#include "runtime/widgets/grid.h"
#include "runtime/widgets/toolkit/grid_model.h"

namespace runtime {

// One view of a grid's rows. It raises the grid's events, and moves by whole rows only: there is
// a current row but no current cell.
class grid_pane : public QTableView {
 public:
  grid_pane(const grid& owner, grid_model& model, QWidget* parent);

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

 private:
  void go_to_row(int row);
  void raise_clicked(row_number row, std::string_view object) const;

  const grid& owner_;
  const grid_model& model_;
};

}  // namespace runtime
