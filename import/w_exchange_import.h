#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/host_services.h"
#include "import/conversion_registry.h"
#include "import/option_panel.h"
#include "import/typing_console.h"
#include "import/working_set.h"
#include "runtime/widgets/buttons.h"
#include "runtime/widgets/decorations.h"
#include "runtime/widgets/multi_line_edit.h"
#include "runtime/widgets/window.h"

namespace exchange {

// Applies one update file to the database, and tells of it in a console. One run for each opening.
class w_exchange_import : public runtime::window {
 public:
  static constexpr std::string_view class_name = "w_exchange_import";

  explicit w_exchange_import(host_services& host);

  // For the selection dialog, which prunes the file rows. Exists between open and close.
  working_set& rows() { return rows_.value(); }

 private:
  void open() override;
  bool closequery() override { return sb_i_am_running; }
  void close() override;
  void timer() override { console_.tick(); }

  // The run, in import_run.cpp. A step returns false when it has said why the run fails.
  void go_clicked();
  bool run_steps();
  bool read_file();
  bool select_items();
  bool report_step(const std::string& error);
  void queue_row_counts();
  void end_run();

  // Each returns "" or the error text.
  std::string wf_import(const std::string& as_fullfilename);
  std::string wf_retrieve();
  std::string wf_renew();
  std::string wf_save();

  void wf_configuration_save() const { options_.save(); }
  void wf_configuration_restore() { options_.restore(); }

  static inline bool sb_i_am_running = false;

  host_services& host_;
  runtime::command_button cb_exit;
  runtime::command_button cb_go;
  option_panel options_;
  runtime::multi_line_edit mle_1;
  runtime::group_box gb_4;
  runtime::group_box gb_3;
  runtime::group_box gb_2;
  runtime::group_box gb_1;

  typing_console console_;
  std::optional<working_set> rows_;
  conversion_registry registry_;
};

}  // namespace exchange
