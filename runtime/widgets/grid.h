#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/data/datastore.h"
#include "runtime/widgets/control.h"
#include "runtime/widgets/look.h"

namespace runtime {

// A column on the screen. Unless it says otherwise, a text shows as stored, a number as a plain
// decimal and null as nothing.
struct grid_column {
  std::string_view name;
  std::string_view heading;
  units width;
  std::string (*display)(const value&) = nullptr;
  color (*background)(const value&) = nullptr;
  runtime::pointer pointer = pointer::arrow;
  bool centred = false;
};

struct grid_definition {
  data_definition data;
  units left_margin;
  std::vector<grid_column> columns;  // from left to right
  runtime::pointer heading_pointer = pointer::arrow;
};

// A heading is named after its column, with this behind it.
inline constexpr std::string_view heading_suffix = "_t";

struct column_layout {
  std::string name;
  units width;

  bool operator==(const column_layout&) const = default;
};

// A datastore on the screen. No cell can be edited. The user can resize and move columns, and drag
// a second pane out of the left end of the horizontal scroll bar.
class grid : public datastore, public control {
 public:
  grid(window& parent, const placement& place, const grid_definition& definition);

  // The current row; 0 when there is none. After a retrieval or a sort it is the first.
  row_number getrow() const;

  // Marks the current row with a hand in the left margin.
  void setrowfocusindicator();

  // The columns in screen order. Setting passes over names that the definition lacks.
  std::vector<column_layout> layout() const;
  void set_layout(const std::vector<column_layout>& columns);

  // A click with the left button. `row` is 0 off the data rows; `object` is the name of the cell's
  // column, of the heading, or empty.
  std::function<void(row_number row, std::string_view object)> clicked;

  // Any key, before the grid acts on it. Space and Enter mean nothing to the grid itself.
  std::function<void(key_code key)> u_key;

 private:
  void changed(change what) override;
};

}  // namespace runtime
