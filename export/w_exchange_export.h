/*
 * Declares a window whose controls, grids and helpers are all held by value, so they live exactly
 * as long as the window itself. The runtime drives it through the overridden open, close and
 * resize, while the host is reached through a stored reference.
 */
#pragma once

#include <string>
#include <string_view>

#include "common/host_services.h"
#include "export/split_bar.h"
#include "export/tick_grid.h"
#include "runtime/widgets/buttons.h"
#include "runtime/widgets/grid.h"
#include "runtime/widgets/static_text.h"
#include "runtime/widgets/window.h"

namespace exchange {

// Lists the database's feeding standards and raw materials, and writes the ticked ones into an
// update file.
class w_exchange_export : public runtime::window {
 public:
  // The main window's menu passes this same text to open_window, so the two spellings must stay
  // equal.
  static constexpr std::string_view class_name = "w_exchange_export";

  explicit w_exchange_export(host_services& host);

  void resize(runtime::units newwidth, runtime::units newheight) override;

  runtime::static_text st_split;
  runtime::static_text st_3;
  runtime::static_text st_msg1;
  runtime::command_button cb_selectall1;
  runtime::command_button cb_selectnone1;
  runtime::command_button cb_save;
  runtime::static_text st_2;
  runtime::command_button cb_exit;
  runtime::grid dw_2;
  runtime::grid dw_1;
  runtime::static_text st_msg;
  runtime::command_button cb_selectnone;
  runtime::command_button cb_selectall;
  runtime::static_text st_1;

 private:
  void open() override;
  void close() override;
  void save_clicked();
  bool choose_target();

  // Not owned: the host has to outlive the window.
  host_services& host_;
  bool ib_lbuttondown = false;
  std::string is_fullfilename;
  std::string is_filename;
  std::string is_tmpfilename;
  // Declared after the grids, so these helpers are constructed after them and destroyed before
  // them. Keep that order when moving members.
  tick_grid standards_;
  tick_grid raw_materials_;
  split_bar split_bar_;
};

}  // namespace exchange
