/*
 * Declares the one object that serves both window libraries: it inherits their host interfaces and
 * answers them from a shared database and a shared settings store. Requests about data are passed
 * on to the database object, while the rest is answered from the settings, the screens or Qt.
 * Callers see it through the interface of their own library.
 */
#pragma once

#include <QSettings>

#include "about/host_services.h"
#include "common/host_services.h"

namespace host {

// What the host gives the two window libraries. Creating it registers their window classes with
// the runtime; it must outlive every window.
class services : public exchange::host_services,
                 public about::host_services,
                 public about::u_functions {
 public:
  // Registers the windows with a reference to this object, so it must exist before the first of
  // them is opened.
  explicit services(exchange::database_services& database);

  exchange::database_services& database() override { return database_; }
  std::string f_reggetstr_currentuser(std::string_view section, std::string_view key,
                                      std::string_view default_value) override;
  void f_regsetstr_currentuser(std::string_view section, std::string_view key,
                               std::string_view value) override;
  void f_griddwconfig_restore(std::string_view section, runtime::grid& grid) override;
  void f_griddwconfig_save(std::string_view section, const runtime::grid& grid) override;
  void f_wincfg_restore(runtime::window& window, bool with_size) override;
  void f_wincfg_save(const runtime::window& window) override;
  void f_sort_dw(runtime::grid& grid, std::string_view clicked_object) override;
  std::unique_ptr<exchange::progress_window> w_prompt(const runtime::window& owner,
                                                      std::string_view text) override;

  // This interface gets read access to the same connection that database() offers in full.
  const runtime::transaction& sqlca() const override { return database_.sqlca(); }
  std::optional<runtime::date_time> f_sqldatetime() override { return database_.f_sqldatetime(); }
  std::string f_version() const override;
  void f_wincfg_centre(runtime::window& window) override;
  void setmicrohelp(std::string_view text) override;
  // The object is its own function library, so the reference is valid as long as the host is.
  about::u_functions& gu_funs() override { return *this; }
  void uf_shellexecute(std::string_view verb, std::string_view target) override;

 private:
  // Not owned. The program creates the database first, and so destroys it after this object.
  exchange::database_services& database_;
  // Both names are given here, so the store's location doesn't depend on the application name set
  // at start. Changing either one would leave the users' saved settings behind.
  QSettings settings_{"quorvane", "quorvane"};
};

}  // namespace host
