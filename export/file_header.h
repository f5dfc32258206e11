#pragma once

#include <string>

#include "common/host_services.h"

namespace exchange {

// The comment lines that open an update file: author, settings and date. Nobody reads them back,
// so whatever the database can't supply is left out.
std::string file_header(database_services& database);

}  // namespace exchange
