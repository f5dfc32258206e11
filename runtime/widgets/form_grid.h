#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "runtime/widgets/control.h"
#include "runtime/widgets/look.h"

namespace runtime {

// A text on a transparent background.
struct text_object {
  std::string_view name;
  rectangle area;
  std::string_view text;
  runtime::font font;
  runtime::color color;
  runtime::pointer pointer;
};

// How a form grid shows its row: a picture in the top left corner, and texts over it.
struct form_definition {
  std::span<const unsigned char> png;
  std::vector<text_object> texts;
};

// A grid in free form, in a shadow box and without scroll bars. It is blank until it has a row,
// and keeps mouse input from the window.
class form_grid : public control {
 public:
  form_grid(window& parent, const placement& place, form_definition definition);

  void reset();
  void insertrow();

  // Both throw for a name that the definition lacks.
  const text_object& object(std::string_view name) const;
  void set_color(std::string_view name, color value);

  // Where the pointer was at the mouse event being handled, from the picture's corner.
  units pointerx() const;
  units pointery() const;

  std::function<void()> clicked;
  std::function<void()> mousemove;
};

}  // namespace runtime
