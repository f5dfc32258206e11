#pragma once

#include <string_view>

#include "common/host_services.h"
#include "export/split_bar.h"
#include "export/tick_grid.h"
#include "runtime/widgets/buttons.h"
#include "runtime/widgets/decorations.h"
#include "runtime/widgets/grid.h"
#include "runtime/widgets/static_text.h"
#include "runtime/widgets/window.h"

namespace exchange {

// Lets the user choose which of an update file's standards and raw materials to import. It works
// on the file rows of the open import window: the confirmation removes the unticked items from
// them and answers "ok"; every other way of closing changes nothing and leaves the answer empty.
class w_exchange_import_select : public runtime::window {
 public:
  static constexpr std::string_view class_name = "w_exchange_import_select";

  explicit w_exchange_import_select(host_services& host);

  void resize(runtime::units newwidth, runtime::units newheight) override;

  runtime::picture ole_resize;
  runtime::static_text st_msg;
  runtime::command_button cb_renewonly;
  runtime::static_text st_split;
  runtime::static_text st_3;
  runtime::static_text st_count1;
  runtime::command_button cb_selectall1;
  runtime::command_button cb_selectnone1;
  runtime::command_button cb_ok;
  runtime::static_text st_2;
  runtime::command_button cb_exit;
  runtime::grid dw_2;
  runtime::grid dw_1;
  runtime::static_text st_count;
  runtime::command_button cb_selectnone;
  runtime::command_button cb_selectall;
  runtime::static_text st_1;

 private:
  void open() override;
  void close() override;
  void confirm();
  void remove_unticked_items();
  void tick_existing_only();
  runtime::status tick_existing(tick_grid& items);
  void drag_grip();
  void release_grip();

  host_services& host_;
  bool ib_lbuttondown = false;
  tick_grid standards_;
  tick_grid raw_materials_;
  split_bar split_bar_;
};

}  // namespace exchange
