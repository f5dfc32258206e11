#pragma once

#include <string_view>

#include "about/host_services.h"
#include "runtime/widgets/decorations.h"
#include "runtime/widgets/form_grid.h"
#include "runtime/widgets/static_text.h"
#include "runtime/widgets/window.h"

namespace about {

// Shows the version, the machine, the connection and the database server's clock, until a key or
// a click on its surface closes it.
class w_about : public runtime::window {
 public:
  static constexpr std::string_view class_name = "w_about";

  explicit w_about(host_services& host);

  runtime::picture ole_1;
  runtime::static_text st_version;
  runtime::form_grid dw_1;
  runtime::static_text st_logid;
  runtime::static_text st_database;
  runtime::static_text st_datetime;
  runtime::static_text st_cpu;
  runtime::static_text st_crt;
  runtime::static_text st_color;
  runtime::static_text st_ver;
  runtime::static_text st_os;
  runtime::line ln_1;
  runtime::line ln_2;

 private:
  void open() override;
  void timer() override { wf_show_sql_datetime(); }
  void clicked() override { request_close(); }
  void key() override { request_close(); }
  void mousemove() override { host_.setmicrohelp("Ready"); }

  void u_showinfo();
  void wf_show_sql_datetime();

  host_services& host_;
};

}  // namespace about
