/*
 * Fills the window in stages. The constructor places the controls with their first captions,
 * `open` posts `u_showinfo` for the texts that stay the same, and a timer then renews the server's
 * clock every second. All the data comes from the host, apart from the machine's, which the
 * runtime supplies.
 */
#include "about/w_about.h"

#include <chrono>
#include <string>

#include "about/banner.h"
#include "about/info_lines.h"
#include "runtime/text/text.h"
#include "runtime/widgets/environment.h"

namespace about {
namespace {

using runtime::concat;

constexpr unsigned char logo_png[] = {
#include "logo.png.inc"
};

// The common look of the information labels. `st_datetime` has its own design because its size and
// colour differ.
runtime::static_text::design info_label(const runtime::placement& place, std::string_view text) {
  return {.place = place, .text = text, .font = {.points = 11}, .textcolor = runtime::black};
}

}  // namespace

w_about::w_about(host_services& host)
    : window({class_name, "关于", kind::response, {663, 348, 2235, 1408}}),
      ole_1(*this, {"ole_1", {169, 68, 384, 388}, 10}, logo_png),
      st_version(*this, {.place = {"st_version", {55, 560, 576, 76}},
                         .text = "Version",
                         .textcolor = runtime::rgb(255, 255, 0),
                         .centred = true,
                         .outlined = true}),
      dw_1(*this, {"dw_1", {672, 92, 1353, 504}}, d_about()),
      st_logid(*this, info_label({"st_logid", {1047, 1208, 1161, 76}}, "登录ID")),
      st_database(*this, info_label({"st_database", {41, 1208, 1001, 76}}, "数据库:")),
      st_datetime(*this, {.place = {"st_datetime", {1047, 1104, 1184, 76}},
                          .text = "SQL时间:",
                          .font = {.points = 9},
                          .textcolor = runtime::rgb(0, 0, 128)}),
      st_cpu(*this, info_label({"st_cpu", {41, 896, 1001, 76}}, "CPU:")),
      st_crt(*this, info_label({"st_crt", {1047, 992, 1161, 76}}, "屏幕分辨:")),
      st_color(*this, info_label({"st_color", {1047, 896, 1161, 76}}, "屏幕颜色:")),
      st_ver(*this, info_label({"st_ver", {41, 1096, 1001, 76}}, "版本号:")),
      st_os(*this, info_label({"st_os", {41, 992, 1001, 76}}, "操作系统:")),
      ln_1(*this, {"ln_1", {50, 824, 2117, 4}}, runtime::black),
      ln_2(*this, {"ln_2", {50, 832, 2117, 4}}, runtime::rgb(255, 255, 255)),
      host_(host) {
  // The handlers keep a reference to `host`, as `host_` does, so the host must outlive the window.
  connect_hotspots(dw_1, host);
}

void w_about::open() {
  host_.f_wincfg_centre(*this);
  postevent([this] { u_showinfo(); });
  // The clock label keeps its caption until the first tick, as `u_showinfo` doesn't touch it.
  set_timer(std::chrono::seconds(1));
}

void w_about::u_showinfo() {
  st_version.set_text(host_.f_version());
  // Clearing first leaves the banner with a single row, however often this runs.
  dw_1.reset();
  dw_1.insertrow();

  const auto env = runtime::getenvironment();
  // The version and the banner are already set at this point. The labels below, those of the
  // connection included, keep their captions when there is no environment.
  if (!env) return;
  st_cpu.set_text(processor_line(env->processor));
  st_os.set_text(os_line(env->os));
  st_ver.set_text(os_version_line(env->os, env->os_major_version));
  st_color.set_text("屏幕颜色: ≥" + std::to_string(env->screen_colors));
  st_crt.set_text(concat("屏幕分辨率：", std::to_string(env->screen_width), "x",
                         std::to_string(env->screen_height)));
  const runtime::transaction& sqlca = host_.sqlca();
  st_database.set_text(concat("数据库：", sqlca.dbms(), "/", sqlca.database()));
  st_logid.set_text("登录ID：" + sqlca.logid());
}

void w_about::wf_show_sql_datetime() {
  const auto now = host_.f_sqldatetime();
  // An empty text replaces the last time when the server gives none, so that a stopped clock isn't
  // taken for the current time.
  st_datetime.set_text(now ? clock_line(*now) : "");
}

}  // namespace about
