#pragma once

#include <map>

#include "common/host_services.h"
#include "import/options.h"
#include "runtime/widgets/buttons.h"
#include "runtime/widgets/window.h"

namespace exchange {

// The import window's eighteen option controls, kept per user under their names.
class option_panel {
 public:
  option_panel(host_services& host, runtime::window& window);
  option_panel(const option_panel&) = delete;  // a control's event points back to it
  option_panel& operator=(const option_panel&) = delete;

  void restore();
  void save() const;
  void disable();
  options ticked() const;

 private:
  void confirm_taking_contents_unconverted();

  host_services& host_;
  runtime::window& window_;
  std::map<option, runtime::option_button> controls_;
};

}  // namespace exchange
