#include "import_select/w_exchange_import_select.h"

#include <stdexcept>
#include <unordered_set>
#include <vector>

#include "export/selection_grids.h"
#include "import/w_exchange_import.h"
#include "import_select/item_removal.h"
#include "runtime/widgets/application.h"
#include "runtime/widgets/dialogs.h"

namespace exchange {
namespace {

using runtime::row_number;

constexpr std::string_view error_title = "错误";

constexpr unsigned char size_grip_png[] = {
#include "size_grip.png.inc"
};

working_set& import_rows() {
  auto* import_window = runtime::find_window<w_exchange_import>();
  if (import_window == nullptr) throw std::logic_error("no import window is open");
  return import_window->rows();
}

void fill_ticked(runtime::grid& grid, const runtime::datastore& file_rows) {
  grid.reset();
  for (row_number source = 1; source <= file_rows.rowcount(); ++source) {
    const row_number row = grid.insertrow();
    for (const auto& shown : grid.definition().columns) {
      grid.setitem(row, shown.name,
                   shown.name == column::selected ? ticked : file_rows.getitem(source, shown.name));
    }
  }
}

std::vector<std::optional<std::string_view>> unticked_codes(const tick_grid& items) {
  std::vector<std::optional<std::string_view>> codes;
  for (row_number row = 1; row <= items.rowcount(); ++row) {
    if (!items.is_ticked(row)) codes.push_back(items.code(row));
  }
  return codes;
}

}  // namespace

w_exchange_import_select::w_exchange_import_select(host_services& host)
    : window({class_name, "选择导入/更新的数据", kind::response, {73, 188, 3447, 1544}}),
      ole_resize(*this, {"ole_resize", {3305, 1360, 78, 68}, 30}, size_grip_png,
                 runtime::pointer::size_diagonal),
      st_msg(*this, {.place = {"st_msg", {41, 1368, 1586, 76}},
                     .text = "* 用鼠标单击相应的饲养标准或原料即可进行选中 / 不选中操作",
                     .font = {.points = 9},
                     .textcolor = runtime::rgb(0, 0, 255)}),
      cb_renewonly(*this, {{"cb_renewonly", {1710, 20, 617, 76}, 30},
                           "仅更新已有的数据(&O)",
                           "仅更新当前数据库中已经存在的原料及其营养成份数据",
                           {.points = 9}}),
      st_split(*this, split_bar::design(1559)),
      st_3(*this, {.place = {"st_3", {59, 20, 1541, 68}},
                   .text = "** 请选择需要导入/更新的饲养标准及原料, 然后单击\"S. 确定\"",
                   .font = {.points = 9}}),
      st_count1(*this, {{"st_count1", {2793, 144, 320, 64}}}),
      cb_selectall1(*this, raw_materials_select_all(2107, 60)),
      cb_selectnone1(*this, raw_materials_select_none(2446, 70)),
      cb_ok(*this, {{"cb_ok", {2400, 16, 347, 84}, 80}, "确定(&W)", "导入/更新已选定的数据"}),
      st_2(*this, raw_materials_title(1632)),
      cb_exit(*this, {{"cb_exit", {2761, 16, 347, 84}, 90}, "取消(&X)", "取消操作"}),
      dw_2(*this, {"dw_2", {1614, 220, 1810, 1116}, 20}, d_exchange_export_2()),
      dw_1(*this, {"dw_1", {14, 220, 1536, 1116}, 10}, d_exchange_export_1()),
      st_count(*this, {{"st_count", {1175, 144, 421, 64}}}),
      cb_selectnone(*this, standards_select_none(50)),
      cb_selectall(*this, standards_select_all(40)),
      st_1(*this, standards_title()),
      host_(host),
      standards_(host, tick_grid::for_feeding_standards,
                 {dw_1, st_1, st_count, cb_selectall, cb_selectnone}),
      raw_materials_(host, tick_grid::for_raw_materials,
                     {dw_2, st_2, st_count1, cb_selectall1, cb_selectnone1}),
      split_bar_(host, *this, st_split, ib_lbuttondown) {
  cb_ok.clicked = [this] { confirm(); };
  cb_renewonly.clicked = [this] { tick_existing_only(); };
  cb_exit.clicked = [this] { request_close(); };
  cb_exit.make_cancel_button();
  ole_resize.mouse = {.lbuttondown = [this] { ib_lbuttondown = true; },
                      .lbuttonup = [this] { release_grip(); },
                      .mousemove = [this] { drag_grip(); }};
}

void w_exchange_import_select::open() {
  split_bar_.restore();
  host_.f_wincfg_restore(*this, true);
  host_.f_griddwconfig_restore(classname(), dw_1);
  host_.f_griddwconfig_restore(classname(), dw_2);

  fill_ticked(dw_1, import_rows().ids_b);
  fill_ticked(dw_2, import_rows().ids_d);
  if (dw_1.rowcount() == 0 && dw_2.rowcount() == 0) {
    runtime::error_box(*this, error_title,
                       "所选定的文件里不包括任何原料或饲养标准, 或该文件格式不正确");
    request_close();
    return;
  }

  for (runtime::grid* grid : {&dw_1, &dw_2}) {
    grid->sort();
    grid->setrowfocusindicator();
  }
  dw_1.setfocus();
}

void w_exchange_import_select::close() {
  split_bar_.save();
  host_.f_wincfg_save(*this);
  host_.f_griddwconfig_save(classname(), dw_1);
  host_.f_griddwconfig_save(classname(), dw_2);
}

void w_exchange_import_select::resize(runtime::units newwidth, runtime::units newheight) {
  split_bar_.lay_out(standards_, raw_materials_, newwidth, newheight - st_msg.height() - 20);
  st_msg.set_y(dw_1.y() + dw_1.height() + 10);
  ole_resize.set_x(newwidth - ole_resize.width() - 5);
  ole_resize.set_y(newheight - ole_resize.height() - 5);
}

void w_exchange_import_select::confirm() {
  if (standards_.ticked_count() == 0 && raw_materials_.ticked_count() == 0) {
    runtime::error_box(*this, error_title, "请至少选择一种原料或饲养标准");
    return;
  }
  remove_unticked_items();
  closewithreturn("ok");
}

void w_exchange_import_select::remove_unticked_items() {
  const auto prompt = host_.w_prompt(*this, removal_progress_text);
  working_set& rows = import_rows();
  remove_items(unticked_codes(standards_), column::biaozhundaima, rows.ids_b, rows.ids_c, *prompt);
  remove_items(unticked_codes(raw_materials_), column::yuanliaodaima, rows.ids_d, rows.ids_e,
               *prompt);
}

void w_exchange_import_select::tick_existing_only() {
  const runtime::status standards = tick_existing(standards_);
  const runtime::status materials = tick_existing(raw_materials_);
  standards_.refresh_counter();
  raw_materials_.refresh_counter();
  const runtime::status& retrieved = standards.ok() ? materials : standards;
  if (!retrieved.ok()) runtime::error_box(*this, error_title, retrieved.message());
}

runtime::status w_exchange_import_select::tick_existing(tick_grid& items) {
  runtime::datastore list(host_.database().list_definition(items.kind().items.list_definition));
  list.settransobject(host_.database().sqlca());
  auto retrieved = list.retrieve();

  std::unordered_set<std::optional<std::string_view>> existing;
  for (row_number row = 1; row <= list.rowcount(); ++row) {
    existing.insert(list.getitemstring(row, items.kind().code_column));
  }
  for (row_number row = 1; row <= items.rowcount(); ++row) {
    const auto code = items.code(row);
    items.set_ticked(row, !code || existing.contains(code));
  }
  return retrieved;
}

void w_exchange_import_select::drag_grip() {
  if (!ib_lbuttondown || pointerx() < 90 || pointery() < 200) return;
  set_size(pointerx() + 50, pointery() + 135);
}

void w_exchange_import_select::release_grip() {
  ib_lbuttondown = false;
  ole_resize.setposition(runtime::control::position::front);
  dw_1.setfocus();
}

}  // namespace exchange
