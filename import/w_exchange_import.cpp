#include "import/w_exchange_import.h"

#include <chrono>

#include "import/file_reader.h"
#include "import/merge.h"
#include "import/retrieval.h"
#include "import/save.h"

namespace exchange {
namespace {

constexpr std::chrono::milliseconds typing_tick{20};

}  // namespace

w_exchange_import::w_exchange_import(host_services& host)
    : window({class_name,
              "以更新文件对当前数据库进行数据更新",
              kind::response,
              {466, 24, 2578, 2108}}),
      host_(host),
      cb_exit(*this, {{"cb_exit", {2158, 1752, 325, 108}, 20}, "退出(&X)", "退出本模块"}),
      cb_go(
          *this,
          {{"cb_go", {1801, 1752, 325, 108}, 10}, "开始(&G)", "开始以更新文件对系统数据进行更新"}),
      options_(host, *this),
      mle_1(*this, {.place = {"mle_1", {9, 8, 2537, 1036}},
                    .textcolor = runtime::rgb(0, 255, 0),
                    .backcolor = runtime::rgb(0, 128, 0)}),
      gb_4(*this, {"gb_4", {1445, 1172, 1065, 404}}, "原料"),
      gb_3(*this, {"gb_3", {722, 1172, 681, 404}}, "饲养标准"),
      gb_2(*this, {"gb_2", {59, 1660, 1691, 316}}, "错误处理"),
      gb_1(*this, {"gb_1", {59, 1172, 622, 404}}, "营养素"),
      console_(mle_1) {
  cb_go.clicked = [this] { go_clicked(); };
  cb_go.show_tag_as_tool_tip();
  cb_exit.clicked = [this] { request_close(); };
  cb_exit.show_tag_as_tool_tip();
  cb_exit.make_cancel_button();
}

void w_exchange_import::open() {
  rows_.emplace(host_.database());
  wf_configuration_restore();
  host_.f_wincfg_restore(*this, false);
  console_.clear();
  set_timer(typing_tick);
  console_.queue("本模块将从更新文件里读取数据, 并对当前数据库进行更新. \r\n");
  console_.queue("请设置好参数, 然后单击'G.开始'\r\n");
}

void w_exchange_import::close() {
  rows_.reset();
  wf_configuration_save();
  host_.f_wincfg_save(*this);
}

std::string w_exchange_import::wf_import(const std::string& as_fullfilename) {
  return read_update_file(as_fullfilename, rows());
}

std::string w_exchange_import::wf_retrieve() { return retrieve_current_rows(rows()); }

std::string w_exchange_import::wf_renew() {
  return merge_file_rows(
      {rows(), options_.ticked(), registry_, host_.database().sqlca(), console_});
}

std::string w_exchange_import::wf_save() {
  return save_current_rows(rows(), host_.database().sqlca(), console_);
}

}  // namespace exchange
