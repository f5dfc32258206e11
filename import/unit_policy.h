#pragma once

#include <string>

#include "import/merge.h"

namespace exchange {

struct unit_verdict {
  std::string error = {};          // not empty: the merge ends
  bool converts_by_table = false;  // the contents will arrive in a unit other than the file's
};

// Applies the unit policy to one of the file's nutrients and the current row that it matched. A
// conversion is registered and reported.
unit_verdict check_unit(const merge_context& merge, runtime::row_number file_row,
                        runtime::row_number current_row);

}  // namespace exchange
