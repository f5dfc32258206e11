#pragma once

// In a caption, the letter after "&" is the button's Alt key.

#include <functional>
#include <string_view>

#include "runtime/widgets/control.h"
#include "runtime/widgets/look.h"

namespace runtime {

class button : public control {
 public:
  struct design {
    placement place;
    std::string_view text;
    std::string_view tag = {};  // a short description of what the button does
    runtime::font font = {};
  };

  void show_tag_as_tool_tip();

  // Raised by the user only, never by a change from the program.
  std::function<void()> clicked;

 protected:
  button(window& parent, const design& design, std::unique_ptr<control_peer> peer);
  ~button() = default;
};

// Never the default button: Enter doesn't press it.
class command_button : public button {
 public:
  command_button(window& parent, const design& design);

  // Esc then clicks it.
  void make_cancel_button();
};

// A check box or a radio button. The radio buttons of a window form one group, in which ticking
// one unticks the others; the program may untick them all.
class option_button : public button {
 public:
  enum class kind { check_box, radio_button };

  option_button(window& parent, kind shape, const design& design);

  bool checked() const;
  void set_checked(bool checked);
};

}  // namespace runtime
