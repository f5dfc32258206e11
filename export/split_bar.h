#pragma once

#include "common/host_services.h"
#include "export/tick_grid.h"
#include "runtime/widgets/static_text.h"
#include "runtime/widgets/window.h"

namespace exchange {

// The bar by which the user shares a window's width between its two tick grids. The grids follow
// on release, through the window's resize event.
class split_bar {
 public:
  // `ib_lbuttondown` is the window's, since its size grip uses the same flag.
  split_bar(host_services& host, runtime::window& window, runtime::static_text& st_split,
            bool& ib_lbuttondown);
  split_bar(const split_bar&) = delete;  // the bar's events point back to it
  split_bar& operator=(const split_bar&) = delete;

  // The look of the bar until `restore`.
  static runtime::static_text::design design(runtime::units x);

  // Puts the bar where this user left it, and makes it invisible but for its pointer.
  void restore();
  void save() const;

  // Fits the grids to both sides of the bar, down to `bottom`. Their titles, and the right one's
  // buttons and counter, go with them.
  void lay_out(const tick_grid& left_grid, const tick_grid& right_grid, int client_width,
               int bottom);

 private:
  void lbuttondown();
  void mousemove();
  void lbuttonup();

  host_services& host_;
  runtime::window& window_;
  runtime::static_text& st_split;
  bool& ib_lbuttondown;
};

}  // namespace exchange
