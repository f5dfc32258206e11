#include "export/tick_grid.h"

#include <string>

#include "export/selection_grids.h"

namespace exchange {
namespace {

using runtime::row_number;

runtime::static_text::design grid_title(const runtime::placement& place, std::string_view text) {
  return {.place = place,
          .text = text,
          .font = {.points = 12, .bold = true, .italic = true},
          .textcolor = runtime::rgb(255, 255, 0),
          .backcolor = runtime::rgb(0, 128, 128),
          .centred = true,
          .shadow_box = true};
}

}  // namespace

tick_grid::tick_grid(host_services& host, const role& role, const controls& parts)
    : host_(host), role_(role), parts_(parts) {
  parts_.grid.clicked = [this](row_number row, std::string_view object) { clicked(row, object); };
  parts_.grid.u_key = [this](runtime::key_code key) { u_key(key); };
  parts_.select_all.clicked = [this] { set_all(true); };
  parts_.select_none.clicked = [this] { set_all(false); };
}

std::optional<std::string_view> tick_grid::code(row_number row) const {
  return parts_.grid.getitemstring(row, kind().code_column);
}

bool tick_grid::is_ticked(row_number row) const {
  return parts_.grid.getitemstring(row, column::selected) == ticked;
}

int tick_grid::ticked_count() const {
  int count = 0;
  for (row_number row = 1; row <= rowcount(); ++row) {
    if (is_ticked(row)) ++count;
  }
  return count;
}

void tick_grid::set_ticked(row_number row, bool tick) {
  parts_.grid.setitem(row, column::selected, tick ? ticked : unticked);
}

void tick_grid::refresh_counter() {
  parts_.counter.set_text("选定:" + std::to_string(ticked_count()));
}

void tick_grid::clicked(row_number row, std::string_view object) {
  host_.f_sort_dw(parts_.grid, object);
  if (row < 1 && !role_.counts_click_off_the_rows) return;
  if (object == column::selected || object == kind().code_column || object == kind().name_column) {
    set_ticked(row, !is_ticked(row));
    if (role_.toggle_clears_sort) parts_.grid.setsort(std::nullopt);
  }
  refresh_counter();
}

void tick_grid::u_key(runtime::key_code key) {
  const row_number row = parts_.grid.getrow();
  if (row < 1) return;
  if (key == runtime::key_code::space || key == runtime::key_code::enter) {
    set_ticked(row, !is_ticked(row));
  }
  refresh_counter();
}

void tick_grid::set_all(bool tick) {
  parts_.grid.setfocus();
  for (row_number row = 1; row <= rowcount(); ++row) set_ticked(row, tick);
  refresh_counter();
}

runtime::static_text::design standards_title() {
  return grid_title({"st_1", {23, 132, 407, 88}}, "饲养标准");
}

runtime::button::design standards_select_all(int tab_order) {
  return {{"cb_selectall", {498, 136, 320, 76}, tab_order}, "全选(&A)", "选中所有的饲养标准数据"};
}

runtime::button::design standards_select_none(int tab_order) {
  return {
      {"cb_selectnone", {832, 136, 320, 76}, tab_order}, "全消(&B)", "取消所选的所有饲养标准数据"};
}

runtime::static_text::design raw_materials_title(runtime::units x) {
  return grid_title({"st_2", {x, 132, 421, 88}}, "原 料 ");
}

runtime::button::design raw_materials_select_all(runtime::units x, int tab_order) {
  return {{"cb_selectall1", {x, 136, 320, 76}, tab_order}, "全选(&C)", "选中所有的原料"};
}

runtime::button::design raw_materials_select_none(runtime::units x, int tab_order) {
  return {{"cb_selectnone1", {x, 136, 320, 76}, tab_order}, "全消(&D)", "取消所有已经选定的原料"};
}

}  // namespace exchange
