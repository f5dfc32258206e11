#pragma once

#include <set>

namespace exchange {

// The update options, named after their controls. A column's option concerns only rows that the
// database holds already: a new row takes everything from the file.
enum class option {
  cbx_a1,         // nutrients: name
  cbx_a2,         //   units
  cbx_a3,         //   sort number
  cbx_a4,         //   remark
  cbx_b1,         // feeding standards: name
  cbx_b2,         //   category
  cbx_b3,         //   sort number
  cbx_b4,         //   remark
  cbx_c1,         // raw materials: name
  cbx_c2,         //   class and category
  cbx_c3,         //   description
  cbx_c4,         //   sort number
  cbx_c5,         //   remark
  cbx_c6,         //   unit price, and the contents of their nutrient rows
  cbx_forbidden,  // add no nutrients
  rb_1,           // a unit that differs: convert the contents
  rb_2,           //   end the merge
  rb_3,           //   take the contents as they are; also what none of the three means
};

// Those that are ticked.
using options = std::set<option>;

}  // namespace exchange
