#pragma once

// Controls that only show something.

#include <span>
#include <string_view>

#include "runtime/widgets/control.h"
#include "runtime/widgets/look.h"

namespace runtime {

// A titled frame. It takes no input and doesn't own what it encloses.
class group_box : public control {
 public:
  group_box(window& parent, const placement& place, std::string_view title);
};

// A horizontal line that fills its area and lets the mouse through.
class line : public control {
 public:
  line(window& parent, const placement& place, color linecolor);
};

// A picture at its own size. It keeps mouse input from the window.
class picture : public control {
 public:
  picture(window& parent, const placement& place, std::span<const unsigned char> png,
          pointer shape = pointer::arrow);

  mouse_events mouse;
};

}  // namespace runtime
