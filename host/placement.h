#pragma once

#include "runtime/widgets/window.h"

namespace host {

// In the middle of the screen that the user is working on.
void centre_on_screen(runtime::window& window);

// Moves a window whose title bar can't be reached onto the main screen.
void bring_into_view(runtime::window& window);

// Shrinks a window that is larger than the whole desktop, whose size grip would be out of reach.
void shrink_to_desktop(runtime::window& window);

}  // namespace host
