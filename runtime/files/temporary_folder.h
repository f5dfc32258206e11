#pragma once

#include <optional>
#include <string>

namespace runtime {

// The path, ending with its separator, of a temporary folder that belongs to this process alone
// and is removed when it exits. Nothing when no folder can be made.
std::optional<std::string> gettemppatha();

}  // namespace runtime
