#include "export/w_exchange_export.h"

#include "common/code_list.h"
#include "export/file_writer.h"
#include "export/selection_grids.h"
#include "runtime/files/file.h"
#include "runtime/files/temporary_folder.h"
#include "runtime/text/text.h"
#include "runtime/widgets/dialogs.h"

namespace exchange {
namespace {

constexpr std::string_view error_title = "error";

code_list ticked_codes(const tick_grid& items) {
  code_list codes;
  for (runtime::row_number row = 1; row <= items.rowcount(); ++row) {
    if (items.is_ticked(row)) codes.add(items.code(row));
  }
  return codes;
}

}  // namespace

w_exchange_export::w_exchange_export(host_services& host)
    : window({class_name, "数据更新: 产生更新文件", kind::main, {160, 276, 3534, 1468}}),
      st_split(*this, split_bar::design(1938)),
      st_3(*this, {.place = {"st_3", {59, 20, 1769, 68}},
                   .text = "** 请选择需要选入的饲养标准及原料, 然后单击\"S. 保存\"",
                   .font = {.points = 9}}),
      st_msg1(*this, {{"st_msg1", {3186, 144, 320, 64}}}),
      cb_selectall1(*this, raw_materials_select_all(2501, 50)),
      cb_selectnone1(*this, raw_materials_select_none(2839, 60)),
      cb_save(*this, {{"cb_save", {2025, 16, 347, 84}, 70},
                      "保存(&S)",
                      "将当前所选定的饲养标准及营养素存入更新文件"}),
      st_2(*this, raw_materials_title(2025)),
      cb_exit(*this, {{"cb_exit", {2409, 16, 347, 84}, 80}, "退出(&X)", "退出本模块"}),
      dw_2(*this, {"dw_2", {1998, 220, 1495, 1116}, 20}, d_exchange_export_2()),
      dw_1(*this, {"dw_1", {14, 220, 1966, 1116}, 10}, d_exchange_export_1()),
      st_msg(*this, {{"st_msg", {1216, 144, 421, 64}}}),
      cb_selectnone(*this, standards_select_none(40)),
      cb_selectall(*this, standards_select_all(30)),
      st_1(*this, standards_title()),
      host_(host),
      standards_(host, tick_grid::for_feeding_standards,
                 {dw_1, st_1, st_msg, cb_selectall, cb_selectnone}),
      raw_materials_(host, tick_grid::for_raw_materials,
                     {dw_2, st_2, st_msg1, cb_selectall1, cb_selectnone1}),
      split_bar_(host, *this, st_split, ib_lbuttondown) {
  cb_save.clicked = [this] { save_clicked(); };
  cb_exit.clicked = [this] { request_close(); };
}

void w_exchange_export::open() {
  split_bar_.restore();
  is_fullfilename = "(配方数据库更新文件).txt";
  is_filename = is_fullfilename;
  host_.f_griddwconfig_restore(classname(), dw_1);
  host_.f_griddwconfig_restore(classname(), dw_2);
  is_tmpfilename = runtime::gettemppatha().value_or("c:\\") + "tmp.txt";

  for (runtime::grid* grid : {&dw_1, &dw_2}) {
    grid->settransobject(host_.database().sqlca());
    if (const auto retrieved = grid->retrieve(); !retrieved.ok()) {
      runtime::error_box(*this, error_title, retrieved.message());
    }
    grid->setrowfocusindicator();
  }
  dw_1.setfocus();
}

void w_exchange_export::resize(runtime::units newwidth, runtime::units newheight) {
  split_bar_.lay_out(standards_, raw_materials_, newwidth, newheight - 10);
}

void w_exchange_export::close() {
  split_bar_.save();
  host_.f_griddwconfig_save(classname(), dw_1);
  host_.f_griddwconfig_save(classname(), dw_2);
}

void w_exchange_export::save_clicked() {
  dw_1.setfocus();
  const code_list standard_codes = ticked_codes(standards_);
  const code_list raw_material_codes = ticked_codes(raw_materials_);
  if (standard_codes.empty() && raw_material_codes.empty()) {
    runtime::error_box(*this, error_title, "请至少选择一个饲养标准或一种原料");
    return;
  }
  if (!choose_target()) return;

  const auto prompt = host_.w_prompt(*this, "数据初始化....");
  const auto written = write_update_file(
      host_.database(), {standard_codes, raw_material_codes, is_fullfilename, is_tmpfilename},
      *prompt);
  if (!written.ok()) runtime::error_box(*this, error_title, written.message());
}

bool w_exchange_export::choose_target() {
  const auto chosen = runtime::save_file_dialog(*this, {.title = "输出更新文件到：",
                                                        .initial_path = is_fullfilename,
                                                        .default_extension = "txt",
                                                        .filter = "更新文件(*.txt),*.txt"});
  if (!chosen) return false;
  is_fullfilename = chosen->full_path;
  is_filename = chosen->name;
  return !runtime::file_exists(is_fullfilename) ||
         runtime::question_box(
             *this, "警告", runtime::concat("该文件(", is_filename, ")已经存在, 是否覆盖该文件?"));
}

}  // namespace exchange
