#pragma once

#include <optional>
#include <string_view>

#include "common/host_services.h"
#include "common/tables.h"
#include "runtime/widgets/buttons.h"
#include "runtime/widgets/grid.h"
#include "runtime/widgets/static_text.h"

namespace exchange {

// Makes a grid on one of the selection definitions tickable, by click, by key and by its two
// buttons, and keeps its counter. The controls belong to the window.
class tick_grid {
 public:
  struct controls {
    runtime::grid& grid;
    runtime::static_text& title;
    runtime::static_text& counter;
    runtime::command_button& select_all;
    runtime::command_button& select_none;
  };

  // Which kind of item the grid lists, and the two points in which the kinds' grids differ.
  struct role {
    const item_kind& kind;
    bool counts_click_off_the_rows;
    bool toggle_clears_sort;
  };
  static constexpr role for_feeding_standards{feeding_standards, false, false};
  static constexpr role for_raw_materials{raw_materials, true, true};

  tick_grid(host_services& host, const role& role, const controls& parts);
  tick_grid(const tick_grid&) = delete;  // the controls' events point back to it
  tick_grid& operator=(const tick_grid&) = delete;

  const controls& parts() const { return parts_; }
  const item_kind& kind() const { return role_.kind; }

  runtime::row_number rowcount() const { return parts_.grid.rowcount(); }
  std::optional<std::string_view> code(runtime::row_number row) const;
  bool is_ticked(runtime::row_number row) const;
  int ticked_count() const;

  // Leaves the counter as it is.
  void set_ticked(runtime::row_number row, bool tick);
  void refresh_counter();

 private:
  void clicked(runtime::row_number row, std::string_view object);
  void u_key(runtime::key_code key);
  void set_all(bool tick);

  host_services& host_;
  const role& role_;
  controls parts_;
};

// The titles and buttons read and look the same in every window; only the right grid's places and
// the tab orders differ.
runtime::static_text::design standards_title();
runtime::button::design standards_select_all(int tab_order);
runtime::button::design standards_select_none(int tab_order);
runtime::static_text::design raw_materials_title(runtime::units x);
runtime::button::design raw_materials_select_all(runtime::units x, int tab_order);
runtime::button::design raw_materials_select_none(runtime::units x, int tab_order);

}  // namespace exchange
