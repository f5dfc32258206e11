#pragma once

// Works the real widgets from outside. Controls are found by name; clicks and keys enter at the
// top of the window, so that Qt routes them as it would a person's.

#include <QMessageBox>
#include <QObject>
#include <QSettings>
#include <QTableView>
#include <QWidget>

#include <deque>
#include <functional>
#include <stdexcept>
#include <string>

#include "host/services.h"
#include "runtime/widgets/geometry.h"
#include "tests/support/fixtures.h"

namespace support {

template <typename Widget = QWidget>
Widget& child(const QWidget& parent, const char* name) {
  auto* found = parent.findChild<Widget*>(name);
  if (found == nullptr) throw std::invalid_argument(std::string("no widget ") + name);
  return *found;
}

// The visible window of that class, or null.
QWidget* shown_window(const char* classname);

std::string text_of(const QWidget& window, const char* label);
bool has_focus(const QWidget& window, const char* control);
void click(QWidget& window, const char* control);
void press(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = {});
// Runs the window's timer event.
void tick(QWidget& window, int times = 1);

// Places are in layout units from the corner of `origin`, a window or a control.
void mouse_down(QWidget& origin, runtime::point place);
void mouse_move(QWidget& origin, runtime::point place);
void mouse_up(QWidget& origin, runtime::point place);
void click_at(QWidget& origin, runtime::point place);

class grid_view {
 public:
  grid_view(QWidget& window, const char* name);

  QTableView& pane() const { return pane_; }
  // Rows count from 1; a column is named by its heading.
  void click_cell(int row, const char* heading) const;
  void click_heading(const char* heading) const;
  lines column(const char* heading) const;
  lines ticked_codes() const;
  int section(const char* heading) const;

 private:
  QTableView& pane_;
};

// Answers modal windows, which must come in the order of the calls. A message box that nobody
// expects, or an expected window that never comes, fails the test.
class scripted_user : public QObject {
 public:
  scripted_user() { watch(); }
  ~scripted_user() override;

  // The window is closed afterwards if `act` leaves it open.
  void works_in(const char* classname, std::function<void(QWidget&)> act);
  void answers_box(const char* title, const testing::Matcher<std::string>& text,
                   QMessageBox::StandardButton answer = QMessageBox::Ok);
  // An empty name cancels the dialog.
  void types_file_name(const std::string& name,
                       const testing::Matcher<std::string>& proposed_path = testing::_);

 private:
  struct step {
    std::function<bool(QWidget&)> is_for;
    std::function<void(QWidget&)> act;
  };

  void watch();

  std::deque<step> steps_;
};

// The real host on the small mill, for a user who has stored no settings yet.
class window_test : public sqlite_test {
 protected:
  window_test();
  ~window_test() override;

  // What a restart would find.
  static std::string stored(const char* setting);

  host::services host{db.services()};
  scripted_user user;
};

}  // namespace support
