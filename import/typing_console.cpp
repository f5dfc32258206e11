#include "import/typing_console.h"

#include "runtime/text/gbk.h"
#include "runtime/text/text.h"
#include "runtime/widgets/application.h"

namespace exchange {
namespace {

constexpr std::string_view cursor_shown = "■";
constexpr std::string_view cursor_hidden = "  ";

// In ticks
constexpr int hide_cursor_at = 35;
constexpr int last_of_blink = 50;

// In GBK bytes
constexpr std::size_t longest_text = 3000;
constexpr std::size_t kept_text = 2000;

}  // namespace

void typing_console::clear() {
  is_buffer.clear();
  edit_.set_text(runtime::concat(cursor_hidden, " "));
}

void typing_console::tick() {
  if (is_buffer.empty()) {
    blink();
    return;
  }
  const std::string character(runtime::first_character(is_buffer));
  is_buffer.erase(0, character.size());
  write(character);
}

void typing_console::wf_say(std::string_view as_message, bool ab_wait) {
  is_buffer += as_message;
  while (ab_wait && !is_buffer.empty()) runtime::yield();
}

void typing_console::wf_utter(std::string_view as_message) {
  is_buffer += as_message;
  write(is_buffer);
  is_buffer.clear();
}

void typing_console::blink() {
  if (ii_timer_count == 0) replace_cursor_cell(cursor_shown);
  if (ii_timer_count == hide_cursor_at) replace_cursor_cell(cursor_hidden);
  if (ii_timer_count++ == last_of_blink) ii_timer_count = 0;
}

void typing_console::write(std::string_view text) {
  const std::string& shown = edit_.text();
  if (const std::size_t length = runtime::gbk_length(shown); length > longest_text) {
    edit_.set_text(shown.substr(runtime::offset_after_gbk_bytes(shown, length - kept_text)));
  }
  replace_cursor_cell(runtime::concat(text, cursor_shown));
  edit_.scroll_to_end();
}

void typing_console::replace_cursor_cell(std::string_view text) {
  edit_.selecttext(runtime::gbk_length(edit_.text()) - 2, 2);
  edit_.replacetext(text);
}

}  // namespace exchange
