#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "import/console.h"
#include "runtime/widgets/multi_line_edit.h"

namespace exchange {

// Types into an edit, one character a tick, behind a block cursor that blinks while nothing is
// queued. The edit's text is the typed text, the two-byte cursor cell, and one blank.
//
// A waiting wf_say runs the message loop and ends only through ticks.
class typing_console : public console {
 public:
  explicit typing_console(runtime::multi_line_edit& edit) : edit_(edit) {}

  void clear();
  void tick();

  void wf_say(std::string_view as_message, bool ab_wait) override;
  void wf_utter(std::string_view as_message) override;

 private:
  void blink();
  void write(std::string_view text);
  void replace_cursor_cell(std::string_view text);

  runtime::multi_line_edit& edit_;
  std::string is_buffer;
  std::int16_t ii_timer_count = 0;
};

}  // namespace exchange
