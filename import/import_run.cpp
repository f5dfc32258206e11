// The clicked event of the import window's start button. Each step begins only when the console
// has typed its announcement.

#include <utility>

#include "import/w_exchange_import.h"
#include "runtime/text/text.h"
#include "runtime/widgets/application.h"
#include "runtime/widgets/dialogs.h"

namespace exchange {

using runtime::concat;

void w_exchange_import::go_clicked() {
  // The console's waits let input through, so nothing may be left to press.
  cb_go.set_enabled(false);
  cb_exit.set_enabled(false);
  options_.disable();
  sb_i_am_running = true;
  try {
    console_.queue("数据库自动更新已经开始....\r\n");
    // run_steps is evaluated before say is entered, so the whole import happens on this line and
    // its outcome only chooses the closing text.
    console_.say(run_steps() ? "\r\n更新完毕!"
                             : "\r\n数据库没有被更新.\r\n请单击'X.退出'退出本模块");
  } catch (...) {
    end_run();  // or the window could never be closed
    throw;
  }
  end_run();
}

// Runs the steps in the order their data requires: the file rows must be read and selected before
// wf_retrieve, and merged before wf_save. False ends the run; the step concerned has by then told
// the console why.
bool w_exchange_import::run_steps() {
  if (!read_file() || !select_items()) return false;

  console_.say("读入数据....");
  if (!report_step(wf_retrieve())) return false;
  queue_row_counts();

  console_.say("更新数据....");
  // Leaving here keeps wf_save from running on rows that a merge left half done.
  if (const auto error = wf_renew(); !error.empty()) {
    console_.say(concat("\r\n", error, "\r\n"));
    return false;
  }
  console_.say("    数据更新完毕\r\n");

  console_.say("保存数据....");
  return report_step(wf_save());
}

bool w_exchange_import::read_file() {
  console_.say("输入文件名....");
  const auto file = runtime::open_file_dialog(*this, {.title = "选择带有数据库更新数据的txt文件:",
                                                      .initial_path = "*.txt",
                                                      .default_extension = "txt",
                                                      .filter = "配方数据库更新文件(*.txt),*.txt"});
  if (!file) {
    console_.say("\r\n操作被取消\r\n");
    return false;
  }
  console_.say(file->name + "\r\n");

  console_.say("导入文件....");
  return report_step(wf_import(file->full_path));
}

bool w_exchange_import::select_items() {
  console_.say("选择数据....");
  const runtime::message message = runtime::open_window("w_exchange_import_select");
  // An empty stringparm counts as a cancel; any other text lets the run go on.
  if (message.stringparm.empty()) return report_step("操作被取消.");
  // Nutrients alone are not enough: with 30 rows in ids_a but none in ids_b and ids_d, the run
  // ends here.
  const bool nothing_left = rows().ids_b.rowcount() == 0 && rows().ids_d.rowcount() == 0;
  return report_step(nothing_left ? "没有选定的数据." : "");
}

// Turns the steps' convention, an empty text for success, into the bool that run_steps chains on.
bool w_exchange_import::report_step(const std::string& error) {
  console_.say(error.empty() ? "ok\r\n" : error + "\r\n");
  return error.empty();
}

void w_exchange_import::queue_row_counts() {
  const std::pair<std::string_view, const runtime::datastore&> counts[] = {
      {"    营养素:\t\t", rows().ids_a},     {"    饲养标准:\t\t", rows().ids_b},
      {"    饲养标准明细:\t", rows().ids_c}, {"    原料:\t\t", rows().ids_d},
      {"    原料明细:\t\t", rows().ids_e},
  };
  console_.queue("记录数: \r\n");
  for (const auto& [label, file_rows] : counts) {
    console_.queue(concat(label, std::to_string(file_rows.rowcount()), "\r\n"));
  }
}

// Reached after success, failure and exception alike. cb_go and the options are not enabled again
// here; cb_exit is enabled before it gets the focus, which a disabled control cannot take.
void w_exchange_import::end_run() {
  sb_i_am_running = false;
  cb_exit.set_enabled(true);
  cb_exit.setfocus();
  set_timer({});
}

}  // namespace exchange
