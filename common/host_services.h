#pragma once

// What the exchange windows need of the application that loads them.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/data/data_definition.h"
#include "runtime/data/transaction.h"
#include "runtime/text/date_time.h"

namespace runtime {
class grid;
class window;
}  // namespace runtime

namespace exchange {

// An open progress window; destroying it closes the window.
class progress_window {
 public:
  virtual ~progress_window() = default;

  // Shows the stage in `st_1`, although the caller doesn't return to the message loop.
  virtual void set_text(std::string_view stage) = 0;
};

// The services that need no display.
class database_services {
 public:
  virtual ~database_services() = default;

  // Connected before any window opens.
  virtual runtime::transaction& sqlca() = 0;

  // One of the five "d_list_" definitions: a SELECT to which a WHERE clause can be appended,
  // updatable by its code columns. Its column order is the field order of an update file.
  virtual const runtime::data_definition& list_definition(std::string_view name) const = 0;

  // The database server's clock; nothing when it can't be asked.
  virtual std::optional<runtime::date_time> f_sqldatetime() = 0;

  // The author of the update files that this user writes.
  virtual std::optional<std::string> gs_regname() const = 0;
};

// A section of the per-user settings is a window's class name.
class host_services {
 public:
  virtual ~host_services() = default;

  virtual database_services& database() = 0;

  virtual std::string f_reggetstr_currentuser(std::string_view section, std::string_view key,
                                              std::string_view default_value) = 0;
  virtual void f_regsetstr_currentuser(std::string_view section, std::string_view key,
                                       std::string_view value) = 0;

  virtual void f_griddwconfig_restore(std::string_view section, runtime::grid& grid) = 0;
  virtual void f_griddwconfig_save(std::string_view section, const runtime::grid& grid) = 0;

  virtual void f_wincfg_restore(runtime::window& window, bool with_size) = 0;
  virtual void f_wincfg_save(const runtime::window& window) = 0;

  // Gets every click in a grid. May sort for a heading, and must not for anything else.
  virtual void f_sort_dw(runtime::grid& grid, std::string_view clicked_object) = 0;

  // Opens the progress window over `owner` and returns at once.
  virtual std::unique_ptr<progress_window> w_prompt(const runtime::window& owner,
                                                    std::string_view text) = 0;
};

}  // namespace exchange
