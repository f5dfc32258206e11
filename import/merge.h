#pragma once

#include <string>

#include "import/console.h"
#include "import/conversion_registry.h"
#include "import/options.h"
#include "import/working_set.h"
#include "runtime/data/transaction.h"

namespace exchange {

struct merge_context {
  working_set& rows;
  const options& ticked;
  conversion_registry& registry;  // empty at the start
  runtime::transaction& sqlca;    // only read, for unit ratios
  console& report;
};

// Merges the file rows into the current rows, in memory only. Returns "", or the error text of the
// pass that ended the merge; the current rows must then not be saved. A file row without its code
// is skipped.
[[nodiscard]] std::string merge_file_rows(const merge_context& merge);

}  // namespace exchange
