#pragma once

// Opens windows by class name, so that no window has to know the code of another. At most one
// window of a class is open at a time.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/widgets/window.h"

namespace runtime {

// What a response window leaves for its opener.
struct message {
  std::string stringparm;
};

using window_factory = std::function<std::unique_ptr<window>()>;

void register_window(std::string_view classname, window_factory create);

// `services` must outlive every window made with it.
template <typename Window, typename Services>
void register_window(Services& services) {
  register_window(Window::class_name, [&services] { return std::make_unique<Window>(services); });
}

// Returns at once for a main window, and for a response window when it has closed. A window that
// is open already comes to the front. Throws for a class that nobody registered.
message open_window(std::string_view classname);

// The open window of that class, or null.
window* find_window(std::string_view classname);

template <typename Window>
Window* find_window() {
  return dynamic_cast<Window*>(find_window(Window::class_name));
}

// Returns false when a window refused.
bool close_all_windows();

// Handles the pending events, waiting for one if there is none.
void yield();

}  // namespace runtime
