/*
 * Implements what the windows ask of their host: stored settings, window placement, grid sorting,
 * progress prompts and a few desktop calls. Settings are filed under "section/key", and the save
 * and restore functions of a pair build their key in the same way, so what one writes the other
 * finds. Windows that are already open are looked up by their Qt object name. Placement is
 * delegated to the functions that know the screens.
 */
#include "host/services.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMainWindow>
#include <QStatusBar>
#include <QUrl>

#include <vector>

#include "about/w_about.h"
#include "export/w_exchange_export.h"
#include "host/placement.h"
#include "host/w_prompt.h"
#include "import/w_exchange_import.h"
#include "import_select/w_exchange_import_select.h"
#include "runtime/text/text.h"
#include "runtime/widgets/application.h"

namespace host {
namespace {

// All settings go through this form: section "a" and key "b" become "a/b".
QString setting_name(std::string_view section, std::string_view key) {
  return QString::fromStdString(runtime::concat(section, "/", key));
}

// The grid's name is part of the key, so several grids can share a section without overwriting
// each other's columns.
QString columns_setting(std::string_view section, const runtime::grid& grid) {
  return setting_name(section, runtime::concat(grid.name(), ".columns"));
}

// Hidden windows are passed over, and the result is null if none matches. Callers must expect
// that.
QWidget* visible_window(std::string_view name) {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->isVisible() && widget->objectName() == QString::fromUtf8(name)) return widget;
  }
  return nullptr;
}

}  // namespace

// The database reference is set before the registrations hand out this object.
services::services(exchange::database_services& database) : database_(database) {
  runtime::register_window<exchange::w_exchange_export>(*this);
  runtime::register_window<exchange::w_exchange_import>(*this);
  runtime::register_window<exchange::w_exchange_import_select>(*this);
  runtime::register_window<about::w_about>(*this);
}

std::string services::f_reggetstr_currentuser(std::string_view section, std::string_view key,
                                              std::string_view default_value) {
  // The default stands in for a missing entry only; a stored empty text is returned as it is.
  const QVariant stored = settings_.value(setting_name(section, key));
  return stored.isValid() ? stored.toString().toStdString() : std::string(default_value);
}

void services::f_regsetstr_currentuser(std::string_view section, std::string_view key,
                                       std::string_view value) {
  settings_.setValue(setting_name(section, key), QString::fromUtf8(value));
}

// Stored as a list of "name:width", in screen order.
void services::f_griddwconfig_restore(std::string_view section, runtime::grid& grid) {
  std::vector<runtime::column_layout> columns;
  for (const QString& entry : settings_.value(columns_setting(section, grid)).toStringList()) {
    // "code:120" gives the name "code" and the width 120. Text that isn't a number, or is too
    // large for a short, converts to 0, and the entry is then dropped.
    const short width = entry.section(':', 1).toShort();
    if (width > 0) columns.push_back({entry.section(':', 0, 0).toStdString(), width});
  }
  // With nothing stored, the grid is given an empty list.
  grid.set_layout(columns);
}

void services::f_griddwconfig_save(std::string_view section, const runtime::grid& grid) {
  QStringList entries;
  for (const auto& [name, width] : grid.layout()) {
    entries << QString::fromStdString(name + ':' + std::to_string(width));
  }
  settings_.setValue(columns_setting(section, grid), entries);
}

void services::f_wincfg_restore(runtime::window& window, bool with_size) {
  // The rectangle is a mere container for four numbers in runtime units, not pixels. A missing
  // entry, or one without a positive width and height, is invalid and leaves the window where it
  // is.
  const QRect stored = settings_.value(setting_name(window.classname(), "placement")).toRect();
  if (stored.isValid()) {
    window.move(stored.x(), stored.y());
    if (with_size) window.set_size(stored.width(), stored.height());
  }
  // Shrinking comes first, so that the reachability check sees the final size. Both steps also run
  // without a stored placement, and they guard against a desktop that has become smaller since the
  // last save.
  if (with_size) shrink_to_desktop(window);
  bring_into_view(window);
}

void services::f_wincfg_save(const runtime::window& window) {
  const auto [x, y, width, height] = window.area();
  settings_.setValue(setting_name(window.classname(), "placement"), QRect(x, y, width, height));
}

void services::f_sort_dw(runtime::grid& grid, std::string_view clicked_object) {
  for (const auto& column : grid.definition().columns) {
    if (clicked_object != runtime::concat(column.name, runtime::heading_suffix)) continue;
    // The first click on a heading sorts upwards, the second downwards, the third upwards again. A
    // click on anything but a column heading matches no column and changes nothing.
    const bool ascends_already = grid.sorted_by() == runtime::sort_order{column.name};
    grid.setsort(runtime::sort_order{.column = column.name, .descending = ascends_already});
    grid.sort();
  }
}

std::unique_ptr<exchange::progress_window> services::w_prompt(const runtime::window& owner,
                                                              std::string_view text) {
  // If the owner isn't visible, the prompt is created without a parent.
  return std::make_unique<host::w_prompt>(visible_window(owner.classname()), text);
}

std::string services::f_version() const { return "Version " QUORVANE_VERSION; }

void services::f_wincfg_centre(runtime::window& window) { centre_on_screen(window); }

void services::setmicrohelp(std::string_view text) {
  // The cast passes a null through, so the text is dropped while the main window isn't shown.
  if (auto* w_main = qobject_cast<QMainWindow*>(visible_window("w_main"))) {
    w_main->statusBar()->showMessage(QString::fromUtf8(text));
  }
}

void services::uf_shellexecute(std::string_view verb, std::string_view target) {
  // Verbs other than "open" are ignored.
  if (verb == "open") QDesktopServices::openUrl(QUrl(QString::fromUtf8(target)));
}

}  // namespace host
