/*
 * Builds the option controls from one table of designs, and moves their ticks between the screen,
 * the user's stored settings and the set that the merge reads. The constructor gives each control
 * its designed state; restore replaces it with the stored one, and save writes back under the same
 * window class and control names. Disabling the controls changes no ticks, so the set can still be
 * taken while a run is on.
 */
#include "import/option_panel.h"

#include <string_view>

#include "runtime/widgets/dialogs.h"

namespace exchange {
namespace {

using enum option;

struct option_design {
  option id;
  std::string_view name;
  runtime::rectangle area;
  // The state a control starts with, which restore also hands over with each lookup.
  bool ticked;
  std::string_view caption;
  std::string_view tag = {};
};

// clang-format off
constexpr option_design designs[] = {
    {cbx_a1, "cbx_a1", { 123, 1252, 530, 76}, true,  "更新名称"},
    {cbx_a2, "cbx_a2", { 123, 1324, 530, 76}, false, "更新单位"},
    {cbx_a3, "cbx_a3", { 123, 1396, 530, 76}, false, "更新排序号"},
    {cbx_a4, "cbx_a4", { 123, 1468, 530, 76}, true,  "更新备注"},
    {cbx_b1, "cbx_b1", { 795, 1252, 530, 76}, true,  "更新名称"},
    {cbx_b2, "cbx_b2", { 795, 1324, 530, 76}, true,  "更新类别"},
    {cbx_b3, "cbx_b3", { 795, 1396, 530, 76}, false, "更新排序号"},
    {cbx_b4, "cbx_b4", { 795, 1468, 530, 76}, true,  "更新备注"},
    {cbx_c1, "cbx_c1", {1527, 1252, 480, 76}, true,  "更新名称"},
    {cbx_c2, "cbx_c2", {1527, 1324, 480, 76}, true,  "更新类别"},
    {cbx_c3, "cbx_c3", {1527, 1396, 480, 76}, true,  "更新规格"},
    {cbx_c4, "cbx_c4", {1527, 1468, 480, 76}, false, "更新排序号"},
    {cbx_c5, "cbx_c5", {2011, 1252, 480, 76}, true,  "更新备注"},
    {cbx_c6, "cbx_c6", {2011, 1332, 471, 76}, false, "更新单价"},
    {cbx_forbidden, "cbx_forbidden", {160, 1056, 814, 76}, false, "禁止增加新的营养素",
     "当更新文件里有新的营养素而当前系统没有该营养素时, 忽略该营养素及其相关数据"},
    {rb_1, "rb_1", {160, 1732, 1435, 76}, true,  "如果营养素单位不相同, 自动进行单位换算"},
    {rb_2, "rb_2", {160, 1804, 1381, 76}, false, "如果营养素单位不相同, 取消所有操作"},
    {rb_3, "rb_3", {160, 1876, 1381, 76}, false, "如果营养素单位不相同, 以原单位为准"},
};
// clang-format on

std::string_view setting_text(bool ticked) { return ticked ? "true" : "false"; }

}  // namespace

option_panel::option_panel(host_services& host, runtime::window& window)
    : host_(host), window_(window) {
  using kind = runtime::option_button::kind;
  for (const auto& design : designs) {
    const runtime::button::design look{{design.name, design.area}, design.caption, design.tag};
    // Relies on the order of the enum: everything from rb_1 on becomes a radio button, so a new
    // check box must be declared before rb_1.
    const kind shape = design.id >= rb_1 ? kind::radio_button : kind::check_box;
    controls_.try_emplace(design.id, window, shape, look).first->second.set_checked(design.ticked);
  }
  // The user cannot click this one; its tick comes from the table or the stored setting and still
  // counts in ticked().
  controls_.at(cbx_a2).set_enabled(false);
  controls_.at(cbx_forbidden).show_tag_as_tool_tip();
  controls_.at(rb_3).clicked = [this] { confirm_taking_contents_unconverted(); };
}

void option_panel::restore() {
  for (const auto& design : designs) {
    const std::string stored = host_.f_reggetstr_currentuser(window_.classname(), design.name,
                                                             setting_text(design.ticked));
    // Anything but the exact text "true" leaves the control unticked.
    controls_.at(design.id).set_checked(stored == setting_text(true));
  }
}

void option_panel::save() const {
  for (const auto& [id, control] : controls_) {
    host_.f_regsetstr_currentuser(window_.classname(), control.name(),
                                  setting_text(control.checked()));
  }
}

void option_panel::disable() {
  for (auto& [id, control] : controls_) control.set_enabled(false);
}

// Gives a copy of the ticks at this moment; later clicks do not reach it.
options option_panel::ticked() const {
  options result;
  for (const auto& [id, control] : controls_) {
    if (control.checked()) result.insert(id);
  }
  return result;
}

// Asks for confirmation once rb_3 is chosen. A refusal moves the choice to rb_1, which converts; a
// click that leaves rb_3 unticked asks nothing.
void option_panel::confirm_taking_contents_unconverted() {
  if (!controls_.at(rb_3).checked()) return;
  if (runtime::question_box(window_, "警告!",
                            "如果单位不相同而强行导入, 将有可能造成数据混乱!\r\n是否继续?")) {
    return;
  }
  controls_.at(rb_1).set_checked(true);
  controls_.at(rb_1).setfocus();
}

}  // namespace exchange
