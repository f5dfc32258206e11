#pragma once

#include <string_view>

#include "runtime/data/data_definition.h"

namespace host {

// One of the five "d_list_" definitions. Throws for any other name.
const runtime::data_definition& list_definition(std::string_view name);

}  // namespace host
