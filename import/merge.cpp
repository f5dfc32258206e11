/*
 * Merges five sets of file rows into the matching current rows: nutrients first, then feeding
 * standards with their nutrient rows, then raw materials with theirs. Each pass finds or appends
 * the target row through an index and copies the columns that its rule table lists. The nutrient
 * pass comes first because it settles the units and fills the nutrient index, by which the later
 * passes decide whether a nutrient row is taken at all. Contents and limits go through the
 * conversion registry on the way. An error text ends the merge at once, with earlier changes still
 * in the current rows.
 */
#include "import/merge.h"

#include <optional>
#include <set>
#include <span>

#include "common/tables.h"
#include "import/row_index.h"
#include "import/unit_policy.h"
#include "runtime/text/text.h"

namespace exchange {
namespace {

using runtime::concat;
using runtime::datastore;
using runtime::row_number;

// A column that is copied from the file, a null included: into a new row always, into an existing
// one when its option is ticked.
struct column_rule {
  column::name name;
  std::optional<option> governed_by;
};
using column_rules = std::span<const column_rule>;
// Empty, so that takes() finds no option to ask and lets the column through.
constexpr std::optional<option> always;

// clang-format off
constexpr column_rule nutrient_rules[] = {
    {column::yingyangsuming, option::cbx_a1},
    {column::paixuhao,       option::cbx_a3},
    {column::beizhu,         option::cbx_a4},
    {column::fenlei,         always},
};

// Kept apart from nutrient_rules because merge_nutrients has to leave both columns alone for a
// converted nutrient.
constexpr column_rule unit_rules[] = {
    {column::danwei,  option::cbx_a2},
    {column::danwei1, option::cbx_a2},
};

constexpr column_rule standard_rules[] = {
    {column::biaozhunming, option::cbx_b1},
    {column::fenlei,       option::cbx_b2},
    {column::paixuhao,     option::cbx_b3},
    {column::beizhu,       option::cbx_b4},
    {column::caishiliang,  always},
};

// Besides the content and the limits, which are converted on the way.
constexpr column_rule standard_nutrient_rules[] = {
    {column::fupianquanzhi,    always},
    {column::zhengpianquanzhi, always},
    {column::selected,         always},
    {column::beizhu,           always},
};

// Stock is missing on purpose: it belongs to the receiving mill.
constexpr column_rule raw_material_rules[] = {
    {column::yuanliaoming,   option::cbx_c1},
    {column::leibie,         option::cbx_c2},
    {column::fenlei,         option::cbx_c2},
    {column::yuanliaoguige,  option::cbx_c3},
    {column::paixuhao,       option::cbx_c4},
    {column::beizhu,         option::cbx_c5},
    {column::danjia,         option::cbx_c6},
    {column::ganwuzhi,       always},
    {column::peibixiaxian,   always},
    {column::peibishangxian, always},
};
// clang-format on

// What passes 2 and 4, or 3 and 5, differ in.
struct item_pass {
  std::string_view heading;
  const datastore& file;
  datastore& current;
  column::name code_column;
  column_rules rules;
  // Set to zero in appended rows only; an existing row keeps its value.
  std::optional<column::name> starts_at_zero = {};
};

struct nutrient_row_pass {
  std::string_view heading;
  const datastore& file;
  datastore& current;
  column::name item_column;
  std::string_view item_label;  // for the error text
  bool has_limits;
  // Governs the content of existing rows alone; limits and removals do not ask it.
  std::optional<option> content_governed_by;
  column_rules rules = {};
};

// The second number is the size of the file's set, new rows included: 10 rows of which 3 were
// appended give 3 and 10.
std::string count_line(int appended, const datastore& file) {
  return concat("新增", std::to_string(appended), "个记录, ", std::to_string(file.rowcount()),
                " 个记录已经更新\r\n");
}

// Holds what the passes share. merge_nutrients must run before merge_nutrient_rows, which looks
// its nutrients up in nutrients_ and would otherwise miss those that the file adds. The context is
// kept by reference and must outlive the object.
class merger {
 public:
  explicit merger(const merge_context& merge)
      : merge_(merge), nutrients_(merge.rows.ids_1, column::yingyangsudaima) {}

  std::string merge_nutrients() {
    const datastore& file = merge_.rows.ids_a;
    datastore& current = merge_.rows.ids_1;
    // Holds target rows rather than file rows, since the file may name a nutrient twice: if its
    // first row is converted and its second is not, the second must not bring in its unit either.
    std::set<row_number> converted;
    for (row_number row = 1; row <= file.rowcount(); ++row) {
      const auto code = file.getitemstring(row, column::yingyangsudaima);
      if (!code) continue;
      // Skipping the nutrient here also drops its contents later, because find then gives 0 for it
      // in merge_nutrient_row.
      if (merge_.ticked.contains(option::cbx_forbidden) && nutrients_.find(*code) == 0) continue;

      const matched_row target = nutrients_.find_or_append(*code);
      // Asked before unit_rules can overwrite the current row's unit.
      const unit_verdict verdict = check_unit(merge_, row, target.row);
      if (!verdict.error.empty()) return verdict.error;
      if (verdict.converts_by_table) converted.insert(target.row);
      copy(nutrient_rules, file, row, current, target);
      // Contents converted into the current unit must not be labelled with the file's.
      if (!converted.contains(target.row)) copy(unit_rules, file, row, current, target);
    }

    if (const int entries = merge_.registry.ii_pointer(); entries > 0) {
      merge_.report.queue(
          concat("        注意: ", std::to_string(entries), " 种营养素将要进行单位换算\r\n\r\n"));
    }
    merge_.report.queue("    营养素.................\t");
    merge_.report.say(count_line(nutrients_.appended(), file));
    return {};
  }

  // Merges one set of items by code. File rows with the same code, letter case ignored, meet in
  // one target row: the first may append it, and the later ones then count as updates of an
  // existing row and need their options ticked.
  void merge_items(const item_pass& pass) const {
    merge_.report.say(pass.heading);
    code_index index(pass.current, pass.code_column);
    for (row_number row = 1; row <= pass.file.rowcount(); ++row) {
      const auto code = pass.file.getitemstring(row, pass.code_column);
      if (!code) continue;
      const matched_row target = index.find_or_append(*code);
      copy(pass.rules, pass.file, row, pass.current, target);
      if (target.is_new && pass.starts_at_zero) {
        pass.current.setitem(target.row, *pass.starts_at_zero, 0.0);
      }
    }
    merge_.report.wf_utter(count_line(index.appended(), pass.file));
  }

  // Stops at the first error. Removed rows are deleted after the loop in either case, since the
  // index hands out row numbers that an earlier deletion would shift.
  std::string merge_nutrient_rows(const nutrient_row_pass& pass) const {
    merge_.report.say(pass.heading);
    nutrient_row_index index(pass.current, pass.item_column, nutrients_);
    std::string error;
    for (row_number row = 1; row <= pass.file.rowcount() && error.empty(); ++row) {
      error = merge_nutrient_row(pass, row, index);
    }
    index.delete_removed();
    if (error.empty()) merge_.report.wf_utter(count_line(index.appended(), pass.file));
    return error;
  }

 private:
  // Merges one file row; an empty result means merged, removed or skipped.
  std::string merge_nutrient_row(const nutrient_row_pass& pass, row_number row,
                                 nutrient_row_index& index) const {
    const auto item_code = pass.file.getitemstring(row, pass.item_column);
    const auto nutrient_code = pass.file.getitemstring(row, column::yingyangsudaima);
    if (!item_code || !nutrient_code) return {};
    const nutrient_row_index::key pair{*item_code, *nutrient_code, nutrients_.find(*nutrient_code)};
    // Zero means that the nutrient is not among the current rows, be it ignored through
    // cbx_forbidden or absent from the file's nutrients, so there is nothing to attach the content
    // to.
    if (pair.nutrient == 0) return {};
    const matched_row target = index.find_or_append(pair);

    auto content = pass.file.getitemnumber(row, column::hanliang);
    // Without limits both values stay null, and the has_limits test below keeps them from being
    // written.
    auto lower = pass.has_limits ? pass.file.getitemnumber(row, column::xiaxian) : std::nullopt;
    auto upper = pass.has_limits ? pass.file.getitemnumber(row, column::shangxian) : std::nullopt;
    // The registry knows the nutrient as the database spells it, which the file may not.
    const auto registered_code =
        merge_.rows.ids_1.getitemstring(pair.nutrient, column::yingyangsudaima).value();
    // Must come before the test and the writes below, because it changes content and limits in
    // place.
    const auto overflow = merge_.registry.wf_transunit(registered_code, content, lower, upper);
    if (!overflow.empty()) {
      return concat("数据溢出发生在: ", pass.item_label, "='", *item_code, "', ", overflow);
    }

    // A content of zero or less takes the row away, even an existing one whose content option is
    // unticked. Null is not zero: it passes on and is stored as null wherever the content is
    // taken.
    if (content && *content <= 0) {
      index.remove(pair);
      return {};
    }
    if (takes(pass.content_governed_by, target)) {
      pass.current.setitem(target.row, column::hanliang, runtime::or_null(content));
    }
    if (pass.has_limits) {
      pass.current.setitem(target.row, column::xiaxian, runtime::or_null(lower));
      pass.current.setitem(target.row, column::shangxian, runtime::or_null(upper));
    }
    copy(pass.rules, pass.file, row, pass.current, target);
    return {};
  }

  // With cbx_c6 unticked, a new raw material row takes the file's content and an existing one
  // keeps its own.
  bool takes(std::optional<option> governed_by, matched_row target) const {
    return target.is_new || !governed_by || merge_.ticked.contains(*governed_by);
  }

  void copy(column_rules rules, const datastore& file, row_number row, datastore& current,
            matched_row target) const {
    for (const auto& [name, governed_by] : rules) {
      if (takes(governed_by, target)) current.setitem(target.row, name, file.getitem(row, name));
    }
  }

  const merge_context& merge_;
  code_index nutrients_;
};

}  // namespace

std::string merge_file_rows(const merge_context& merge) {
  working_set& rows = merge.rows;
  merger passes(merge);
  merge.report.queue("\r\n");  // ends the line that announced the merge

  if (auto error = passes.merge_nutrients(); !error.empty()) return error;

  passes.merge_items({.heading = "    饲养标准...............\t",
                      .file = rows.ids_b,
                      .current = rows.ids_2,
                      .code_column = column::biaozhundaima,
                      .rules = standard_rules});
  auto error = passes.merge_nutrient_rows({.heading = "    饲养标准_明细数据......\t",
                                           .file = rows.ids_c,
                                           .current = rows.ids_3,
                                           .item_column = column::biaozhundaima,
                                           .item_label = "标准代码",
                                           .has_limits = true,
                                           .content_governed_by = always,
                                           .rules = standard_nutrient_rules});
  if (!error.empty()) return error;

  passes.merge_items({.heading = "    原料...................\t",
                      .file = rows.ids_d,
                      .current = rows.ids_4,
                      .code_column = column::yuanliaodaima,
                      .rules = raw_material_rules,
                      .starts_at_zero = column::kucun});
  return passes.merge_nutrient_rows({.heading = "    原料_明细数据..........\t",
                                     .file = rows.ids_e,
                                     .current = rows.ids_5,
                                     .item_column = column::yuanliaodaima,
                                     .item_label = "原料代码",
                                     .has_limits = false,
                                     .content_governed_by = option::cbx_c6});
}

}  // namespace exchange
