#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "common/columns.h"
#include "common/host_services.h"
#include "runtime/data/datastore.h"

namespace exchange {

inline constexpr std::string_view removal_progress_text = "正在处理...";

// For each code, removes the first item row that is left with it, and then all nutrient rows with
// it. Codes compare exactly; a null code, or one that no item has, removes nothing.
void remove_items(std::span<const std::optional<std::string_view>> codes, column::name code_column,
                  runtime::datastore& items, runtime::datastore& nutrient_rows,
                  progress_window& progress);

}  // namespace exchange
