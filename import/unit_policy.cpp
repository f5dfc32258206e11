#include "import/unit_policy.h"

#include <algorithm>

#include "common/columns.h"
#include "runtime/text/gbk.h"
#include "runtime/text/number.h"
#include "runtime/text/text.h"

namespace exchange {
namespace {

using runtime::concat;

struct conversion {
  std::string_view nutrient_code;
  std::string_view file_unit;
  std::string_view current_unit;
};

std::string blanks_after(std::string_view text, std::size_t column_width) {
  const std::size_t blanks = column_width - std::min(column_width, runtime::gbk_length(text));
  return std::string(blanks, ' ');
}

std::string failure_text(const conversion& units, std::string_view cause) {
  return concat("单位换算失败: ", cause, " (营养素代码：", units.nutrient_code, ")");
}

std::string register_ratio(const merge_context& merge, const conversion& units, double ratio) {
  if (!merge.registry.add(units.nutrient_code, ratio)) {
    return failure_text(units, "需要换算的营养素太多");
  }
  merge.report.wf_utter(concat("    【", units.nutrient_code, "】",
                               blanks_after(units.nutrient_code, 11), units.file_unit,
                               blanks_after(units.file_unit, 10), " ==> ", units.current_unit,
                               ", *", runtime::number_text(ratio), "\r\n"));
  return {};
}

std::string register_ratio_from_table(const merge_context& merge, const conversion& units) {
  const auto found =
      merge.sqlca.select_one("select bilv from danwei_huansuan where danwei = ? and danwei_new = ?",
                             {units.file_unit, units.current_unit});
  const auto from_to = concat("单位'", units.file_unit, "'转换为'", units.current_unit, "'");
  if (!found.exactly_one_row) return failure_text(units, concat("无法将", from_to));

  const auto ratio = runtime::parse_number(found.text.value_or(""));
  if (!ratio || *ratio <= 0) return failure_text(units, concat(from_to, "的比率不是正数"));
  return register_ratio(merge, units, *ratio);
}

}  // namespace

unit_verdict check_unit(const merge_context& merge, runtime::row_number file_row,
                        runtime::row_number current_row) {
  const auto in_file = [&](column::name name) {
    return merge.rows.ids_a.getitemstring(file_row, name).value_or("");
  };
  const auto in_database = [&](column::name name) {
    return merge.rows.ids_1.getitemstring(current_row, name).value_or("");
  };
  const conversion units{in_database(column::yingyangsudaima), in_file(column::danwei),
                         in_database(column::danwei)};
  if (units.file_unit.empty() || units.current_unit.empty()) return {};
  if (units.file_unit == units.current_unit) return {};

  if (merge.ticked.contains(option::rb_2)) {
    return {.error = concat("营养素单位不相同! 库中", in_file(column::yingyangsudaima), "的单位为“",
                            units.current_unit, "”, 新的单位为“", units.file_unit, "”")};
  }
  if (!merge.ticked.contains(option::rb_1)) return {};
  if (runtime::lower(units.file_unit) == runtime::lower(units.current_unit)) {
    return {.error = register_ratio(merge, units, 1)};
  }
  return {.error = register_ratio_from_table(merge, units), .converts_by_table = true};
}

}  // namespace exchange
