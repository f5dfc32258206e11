#pragma once

#include <optional>
#include <string>

#include "runtime/data/transaction.h"

namespace host {

// Reads the argument of --database: the path of an SQLite file, or
// postgresql://user@host:port/name. Nothing for any other kind of address. The argument may hold a
// password, so no message should repeat it.
std::optional<runtime::connection_settings> parse_database_address(const std::string& address);

// The name of this user's account on the machine, or empty.
std::string account_name();

}  // namespace host
