#pragma once

#include <QFrame>

#include <vector>

#include "runtime/widgets/grid.h"
#include "runtime/widgets/toolkit/grid_model.h"
#include "runtime/widgets/toolkit/grid_pane.h"

namespace runtime {

// The widget behind a grid: the main pane, and to its left a second one that is folded away until
// the user drags it out. They share rows and columns, and scroll sideways each on its own.
class grid_widget : public QFrame {
 public:
  grid_widget(const grid& owner, const grid_definition& definition);

  grid_model& model() { return model_; }
  row_number current_row() const { return main_pane_.currentIndex().row() + 1; }
  void go_to_first_row();
  void redraw();

  std::vector<column_layout> column_layouts() const;
  void set_column_layouts(const std::vector<column_layout>& columns);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void mirror(const grid_pane& from, grid_pane& to);
  void set_column_width(int section, units width);
  void place_panes();

  grid_model model_;
  grid_pane main_pane_;
  grid_pane side_pane_;
  QFrame divider_;
  std::vector<units> widths_;  // by section
  int side_pixels_ = 0;
};

}  // namespace runtime
