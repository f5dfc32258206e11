#pragma once

#include <string_view>

#include "runtime/widgets/control.h"
#include "runtime/widgets/look.h"

namespace runtime {

// One line of plain text. A text that is too wide is drawn smaller, and cut short with an
// ellipsis only as a last resort.
class static_text : public control {
 public:
  struct design {
    placement place;
    std::string_view text = {};
    runtime::font font = {};
    color textcolor = window_text;
    color backcolor = button_face;
    bool centred = false;
    bool shadow_box = false;
    bool outlined = false;  // a dark edge round the letters, for a pale text on a pale ground
    // A disabled label keeps its colours and lets the mouse through to what lies behind it.
    bool enabled = false;
    runtime::pointer pointer = pointer::arrow;
  };

  static_text(window& parent, const design& design);

  void set_text(std::string_view text);
  void set_backcolor(color backcolor);

  mouse_events mouse;
};

}  // namespace runtime
