#pragma once

#include <string>

#include "import/working_set.h"

namespace exchange {

// Reads an update file into the file rows. Returns "" or the error text; sections before a failed
// one stay read. A file in which no section can be found is no error.
[[nodiscard]] std::string read_update_file(const std::string& path, working_set& rows);

}  // namespace exchange
