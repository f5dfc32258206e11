#pragma once

#include "about/host_services.h"
#include "runtime/widgets/form_grid.h"

namespace about {

// The banner picture with its two link hotspots, `copyright_1` for mail and `copyright_2` for the
// web. The hotspots draw nothing: the captions are part of the picture.
runtime::form_definition d_about();

// Gives a grid on that definition its hover colouring and its links.
void connect_hotspots(runtime::form_grid& banner, host_services& host);

}  // namespace about
