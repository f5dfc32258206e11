#pragma once

#include <string_view>

#include "runtime/widgets/grid.h"

namespace exchange {

// The values of the tick column `selected`. Anything but the first counts as unticked.
inline constexpr std::string_view ticked = "1";
inline constexpr std::string_view unticked = "0";

const runtime::grid_definition& d_exchange_export_1();  // feeding standards
const runtime::grid_definition& d_exchange_export_2();  // raw materials

}  // namespace exchange
