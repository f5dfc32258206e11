#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/data/transaction.h"
#include "runtime/text/date_time.h"
#include "runtime/widgets/window.h"

namespace about {

// The host's way to the system shell.
class u_functions {
 public:
  virtual ~u_functions() = default;

  virtual void uf_shellexecute(std::string_view verb, std::string_view target) = 0;
};

// What the about window needs of the application that loads it.
class host_services {
 public:
  virtual ~host_services() = default;

  virtual const runtime::transaction& sqlca() const = 0;
  // The database server's clock; nothing when it can't be asked.
  virtual std::optional<runtime::date_time> f_sqldatetime() = 0;
  virtual std::string f_version() const = 0;
  virtual void f_wincfg_centre(runtime::window& window) = 0;
  // The micro-help line of the main window `w_main`, if that is open.
  virtual void setmicrohelp(std::string_view text) = 0;
  virtual u_functions& gu_funs() = 0;
};

}  // namespace about
