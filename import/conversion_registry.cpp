/*
 * Stores a ratio per nutrient code and applies it to a row's amounts. The map leads from a code to
 * a position in the list of ratios, so add() must run before the rows that need the ratio are
 * converted.
 */
#include "import/conversion_registry.h"

#include <limits>
#include <utility>

#include "runtime/data/data_definition.h"
#include "runtime/text/number.h"
#include "runtime/text/text.h"

namespace exchange {
namespace {

// The upper limit is checked after rounding, so 9999999.9996 becomes 10000000 and is refused.
constexpr double largest_stored = 9999999.999;

}  // namespace

bool conversion_registry::add(std::string_view nutrient_code, double ratio) {
  if (ii_pointer() == std::numeric_limits<std::int16_t>::max()) return false;
  // The position is taken before the ratio is appended, so it points at the new one. For a
  // repeated code, emplace keeps the first position; the later ratio still takes up a place in the
  // count.
  isa_yingyangsudaima.emplace(nutrient_code, ida_bilv.size());
  ida_bilv.push_back(ratio);
  return true;
}

std::string conversion_registry::wf_transunit(std::string_view as_yingyangsudaima,
                                              std::optional<double>& ad_hanliang,
                                              std::optional<double>& ad_xiaxian,
                                              std::optional<double>& ad_shangxian) const {
  const auto entry = isa_yingyangsudaima.find(as_yingyangsudaima);
  // An unregistered code is no error: the amounts stay as they are.
  if (entry == isa_yingyangsudaima.end()) return {};

  const std::pair<std::optional<double>&, std::string_view> amounts[] = {
      {ad_hanliang, "', 营养素含量:"},
      {ad_xiaxian, "', 营养素下限:"},
      {ad_shangxian, "', 营养素上限:"},
  };
  for (const auto& [amount, label] : amounts) {
    if (!amount) continue;
    // 12.3456 with a ratio of 10 becomes 123.456. The amounts are overwritten one by one, so after
    // an error the earlier ones are already converted, and the caller shouldn't use the row.
    amount = runtime::round_decimal(*amount * ida_bilv[entry->second], runtime::decimal_places);
    if (*amount > largest_stored) {
      return runtime::concat("营养素代码='", as_yingyangsudaima, label,
                             runtime::number_text(*amount), ", 数据发生溢出, 操作失败!");
    }
  }
  return {};
}

}  // namespace exchange
