#include "export/split_bar.h"

#include <string>

#include "runtime/text/number.h"

namespace exchange {
namespace {

constexpr std::string_view position_key = "st_split.x";
constexpr int bar_width = 10;
constexpr int drag_margin = 100;  // what a drag leaves free at each side of the window

}  // namespace

split_bar::split_bar(host_services& host, runtime::window& window, runtime::static_text& st_split,
                     bool& ib_lbuttondown)
    : host_(host), window_(window), st_split(st_split), ib_lbuttondown(ib_lbuttondown) {
  st_split.mouse = {.lbuttondown = [this] { lbuttondown(); },
                    .lbuttonup = [this] { lbuttonup(); },
                    .mousemove = [this] { mousemove(); }};
}

runtime::static_text::design split_bar::design(runtime::units x) {
  return {.place = {"st_split", {x, 124, 41, 140}},
          .backcolor = runtime::black,
          .enabled = true,
          .pointer = runtime::pointer::size_west_east};
}

void split_bar::restore() {
  const std::string stored = host_.f_reggetstr_currentuser(window_.classname(), position_key,
                                                           std::to_string(st_split.x()));
  st_split.set_x(runtime::parse_short(stored).value_or(0));
  st_split.set_width(bar_width);
  st_split.set_backcolor(runtime::window::backcolor);
}

void split_bar::save() const {
  host_.f_regsetstr_currentuser(window_.classname(), position_key, std::to_string(st_split.x()));
}

void split_bar::lay_out(const tick_grid& left_grid, const tick_grid& right_grid, int client_width,
                        int bottom) {
  const auto& left = left_grid.parts();
  left.grid.set_height(bottom - left.grid.y());
  left.grid.set_width(st_split.x() - left.grid.x());
  left.title.set_x(left.grid.x() + 10);
  // It stays where it is, and the right grid's title may come to lie over it.
  left.counter.setposition(runtime::control::position::back);

  const auto& right = right_grid.parts();
  right.grid.set_x(st_split.x() + st_split.width());
  right.grid.set_height(bottom - right.grid.y());
  right.grid.set_width(client_width - right.grid.x() - 10);
  right.title.set_x(right.grid.x() + 10);
  right.select_all.set_x(right.grid.x() + 550);
  right.select_none.set_x(right.select_all.x() + right.select_all.width() + 30);
  right.counter.set_x(right.select_none.x() + right.select_none.width() + 50);

  st_split.set_y(left.grid.y());
  st_split.set_height(left.grid.height());
}

void split_bar::lbuttondown() {
  st_split.set_backcolor(runtime::black);
  ib_lbuttondown = true;
  st_split.set_y(0);
  st_split.set_height(window_.height());
  st_split.setposition(runtime::control::position::front);
}

void split_bar::mousemove() {
  if (!ib_lbuttondown) return;
  const double x = window_.pointerx() - st_split.width() * 0.5;
  if (x > drag_margin && x < window_.width() - drag_margin) st_split.set_x(static_cast<int>(x));
}

void split_bar::lbuttonup() {
  ib_lbuttondown = false;
  st_split.set_backcolor(runtime::window::backcolor);
  window_.resize(runtime::to_units(window_.width() - runtime::frame_width),
                 runtime::to_units(window_.height() - runtime::frame_height));
}

}  // namespace exchange
