#pragma once

#include <string>

#include "import/console.h"
#include "import/working_set.h"
#include "runtime/data/transaction.h"

namespace exchange {

// Stores the merged current rows, all or none, and returns "" or the error text. It fails if
// a retrieved nutrient no longer has the unit that it was retrieved with.
//
// Then, in a unit of work of its own, it copies anew those imported items that the system library
// holds. If that fails, the save stands and the console shows a warning.
[[nodiscard]] std::string save_current_rows(const working_set& rows, runtime::transaction& sqlca,
                                            console& report);

}  // namespace exchange
