#pragma once

#include <string>

#include "import/working_set.h"

namespace exchange {

// Fills the current rows with what the database holds for the codes of the file's nutrients,
// standards and raw materials. Returns "" or the error text. Once for each working set.
[[nodiscard]] std::string retrieve_current_rows(working_set& rows);

}  // namespace exchange
