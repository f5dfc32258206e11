#pragma once

// Standard dialogs. Each is modal, shows plain text, and lets timers run while it is open.

#include <optional>
#include <string>
#include <string_view>

namespace runtime {

class window;

void error_box(const window& owner, std::string_view title, std::string_view text);

// Yes and No, with No as the default. True for Yes.
bool question_box(const window& owner, std::string_view title, std::string_view text);

struct file_request {
  std::string_view title;
  std::string_view initial_path;
  std::string_view default_extension;  // added to a name without one
  std::string_view filter;             // description, comma, pattern
};

struct chosen_file {
  std::string full_path;
  std::string name;
};

// Nothing when the user cancels. The save dialog doesn't ask before an existing file, and only an
// ending of ASCII letters alone counts as an extension there.
std::optional<chosen_file> open_file_dialog(const window& owner, const file_request& request);
std::optional<chosen_file> save_file_dialog(const window& owner, const file_request& request);

}  // namespace runtime
