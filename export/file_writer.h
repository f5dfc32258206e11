#pragma once

#include <string>

#include "common/code_list.h"
#include "common/host_services.h"
#include "runtime/status.h"

namespace exchange {

struct export_request {
  code_list standard_codes;  // at least one of the two lists is not empty
  code_list raw_material_codes;
  std::string target_path;
  std::string intermediate_path;  // each section passes through this file
};

// Writes the listed standards and raw materials, with every nutrient that they use.
//
// A failure's message is finished text for the user. It never leaves a target that an import
// would take: the file is untouched if it couldn't be opened, and otherwise ends with a section
// marker or is deleted.
runtime::status write_update_file(database_services& database, const export_request& request,
                                  progress_window& progress);

}  // namespace exchange
