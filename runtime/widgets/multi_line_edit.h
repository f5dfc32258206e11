#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "runtime/widgets/control.h"
#include "runtime/widgets/look.h"

namespace runtime {

// Text that the user can select and copy but not change, in a font in which a character is as
// many cells wide as it has GBK bytes. A TAB stop is eight cells; lines end with CR LF.
class multi_line_edit : public control {
 public:
  struct design {
    placement place;
    color textcolor;
    color backcolor;
  };

  multi_line_edit(window& parent, const design& design);

  const std::string& text() const { return text_; }
  void set_text(std::string text);

  // Marks what replacetext replaces, in GBK bytes counted from 1. The user's own selection is
  // another matter and stays as it is.
  void selecttext(std::size_t start, std::size_t length);
  void replacetext(std::string_view replacement);

  void scroll_to_end();

 private:
  std::string text_;
  std::size_t selection_begin_ = 0;  // offsets into text_
  std::size_t selection_end_ = 0;
};

}  // namespace runtime
