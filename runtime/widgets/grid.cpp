/*
 * Joins a datastore to the widget that shows it. Calls from the program go on to grid_widget, and
 * changed carries news of the data the other way.
 */
#include "runtime/widgets/grid.h"

#include "runtime/widgets/toolkit/grid_widget.h"
#include "runtime/widgets/toolkit/toolkit.h"

namespace runtime {

// The datastore is the first base, so it is complete when the widget gets its reference to the
// grid.
grid::grid(window& parent, const placement& place, const grid_definition& definition)
    : datastore(definition.data),
      control(parent, place, make_peer<grid_widget>(*this, definition)) {}

row_number grid::getrow() const { return widget_of<grid_widget>(*this).current_row(); }

void grid::setrowfocusindicator() { widget_of<grid_widget>(*this).model().show_hand(); }

std::vector<column_layout> grid::layout() const {
  return widget_of<grid_widget>(*this).column_layouts();
}

void grid::set_layout(const std::vector<column_layout>& columns) {
  widget_of<grid_widget>(*this).set_column_layouts(columns);
}

void grid::changed(change what) {
  auto& widget = widget_of<grid_widget>(*this);
  // First of all, since the model gives no valid index for a row it hasn't counted yet.
  widget.model().follow_row_count();
  if (what == change::all_rows || widget.current_row() == 0) widget.go_to_first_row();
  widget.redraw();
}

}  // namespace runtime
