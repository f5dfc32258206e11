/*
 * Works widgets in two ways: clicks and keys enter through the window handle, while send_mouse
 * builds its own events for places in layout units. Modal windows block the code that opens them,
 * so a test queues its steps in scripted_user beforehand. A timer that keeps re-arming itself runs
 * inside the modal loop and hands the active window to the front step. window_test joins such a
 * script to a filled database and cleared settings.
 */
#include "tests/support/user.h"

#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "runtime/widgets/application.h"

namespace support {
namespace {

void click_pixel(QWidget& widget, QPoint place) {
  QWidget& window = *widget.window();
  QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, widget.mapTo(&window, place));
}

// Straight to the widget under the pointer, or to the one that holds it: on the way through the
// window Qt would round the place to whole pixels, and a layout unit is finer.
void send_mouse(QWidget& origin, QEvent::Type type, runtime::point place) {
  // The widget that took the press gets the moves and the release too, even when the pointer has
  // left it, as with Qt's own mouse grab. QPointer turns null if that widget is deleted meanwhile.
  static QPointer<QWidget> holder;
  QWidget& window = *origin.window();
  // A layout unit is 7/32 pixel across and 1/4 pixel down: place (32, 8) is pixel (7, 2).
  const QPointF pixel = origin.mapTo(&window, QPointF(place.x * 7.0 / 32, place.y / 4.0));
  QWidget* receiver = holder.isNull() ? window.childAt(pixel.toPoint()) : holder.data();
  if (receiver == nullptr) receiver = &window;
  // This comes after the receiver is chosen, so a release still reaches the holder, and before the
  // event is built, so the held buttons are right: left after a press and during a drag, none
  // after the release.
  if (type != QEvent::MouseMove) holder = type == QEvent::MouseButtonPress ? receiver : nullptr;
  QMouseEvent event(type, receiver->mapFrom(&window, pixel), window.mapToGlobal(pixel),
                    type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                    holder.isNull() ? Qt::NoButton : Qt::LeftButton, {});
  QApplication::sendEvent(receiver, &event);
}

}  // namespace

QWidget* shown_window(const char* classname) {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->isVisible() && widget->objectName() == classname) return widget;
  }
  return nullptr;
}

std::string text_of(const QWidget& window, const char* label) {
  return child<QLabel>(window, label).text().toStdString();
}

bool has_focus(const QWidget& window, const char* control) {
  // Also true when the focus is on a widget inside the control.
  return child(window, control).isAncestorOf(window.focusWidget());
}

void click(QWidget& window, const char* control) {
  QWidget& widget = child(window, control);
  // Close to the left edge, because Qt's check boxes and radio buttons react only on their mark
  // and text, which may end before the middle of a wide widget.
  click_pixel(widget, {8, widget.height() / 2});
}

void press(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(window.windowHandle(), key, modifiers);
}

void tick(QWidget& window, int times) {
  for (int i = 0; i < times; ++i) {
    // Raises the signal by name, so the handlers run without waiting for the interval.
    QMetaObject::invokeMethod(&child<QTimer>(window, "timer"), "timeout");
  }
}

void mouse_down(QWidget& origin, runtime::point place) {
  send_mouse(origin, QEvent::MouseButtonPress, place);
}

void mouse_move(QWidget& origin, runtime::point place) {
  send_mouse(origin, QEvent::MouseMove, place);
}

void mouse_up(QWidget& origin, runtime::point place) {
  send_mouse(origin, QEvent::MouseButtonRelease, place);
}

void click_at(QWidget& origin, runtime::point place) {
  mouse_down(origin, place);
  mouse_up(origin, place);
}

grid_view::grid_view(QWidget& window, const char* name)
    : pane_(child<QTableView>(child(window, name), "main_pane")) {}

void grid_view::click_cell(int row, const char* heading) const {
  // Rows count from 1 here and from 0 in the model. visualRect answers in viewport coordinates,
  // hence the click on the viewport; the cell must be scrolled into view.
  const QRect cell = pane_.visualRect(pane_.model()->index(row - 1, section(heading)));
  click_pixel(*pane_.viewport(), cell.topLeft() + QPoint(8, 8));
}

void grid_view::click_heading(const char* heading) const {
  // Twelve pixels in, to stay off the section's border, where a press would start a resize.
  click_pixel(*pane_.horizontalHeader(), {pane_.columnViewportPosition(section(heading)) + 12, 8});
}

lines grid_view::column(const char* heading) const {
  lines texts;
  for (int row = 0; row < pane_.model()->rowCount(); ++row) {
    texts.push_back(pane_.model()->index(row, section(heading)).data().toString().toStdString());
  }
  return texts;
}

lines grid_view::ticked_codes() const {
  const lines ticks = column("选择");
  const lines codes = column("代码");
  lines ticked;
  for (std::size_t row = 0; row < ticks.size(); ++row) {
    if (ticks[row] == "√") ticked.push_back(codes[row]);
  }
  return ticked;
}

int grid_view::section(const char* heading) const {
  for (int section = 0; section < pane_.model()->columnCount(); ++section) {
    if (pane_.model()->headerData(section, Qt::Horizontal) == heading) return section;
  }
  throw std::invalid_argument(std::string("no heading ") + heading);
}

// Steps left over mean that a window the test expected never opened.
scripted_user::~scripted_user() { EXPECT_EQ(steps_.size(), 0) << "windows that never came"; }

void scripted_user::works_in(const char* classname, std::function<void(QWidget&)> act) {
  steps_.push_back({[classname](QWidget& modal) { return modal.objectName() == classname; },
                    [act = std::move(act)](QWidget& window) {
                      // Focus and key presses need an active window, so the step waits for that
                      // before acting.
                      EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
                      act(window);
                      if (window.isVisible()) window.close();
                    }});
}

void scripted_user::answers_box(const char* title, const testing::Matcher<std::string>& text,
                                QMessageBox::StandardButton answer) {
  steps_.push_back({[](QWidget& modal) { return modal.inherits("QMessageBox"); },
                    [=](QWidget& modal) {
                      auto& box = static_cast<QMessageBox&>(modal);
                      EXPECT_EQ(box.windowTitle().toStdString(), title);
                      EXPECT_THAT(box.text().toStdString(), text);
                      // Yes must not be the default, so that a stray Enter cannot confirm
                      // anything.
                      EXPECT_NE(box.standardButton(box.defaultButton()), QMessageBox::Yes);
                      // A box without the wanted button is ended by its last one, so that the run
                      // does not hang in it.
                      QAbstractButton* wanted = box.button(answer);
                      (wanted != nullptr ? wanted : box.buttons().constLast())->click();
                    }});
}

void scripted_user::types_file_name(const std::string& name,
                                    const testing::Matcher<std::string>& proposed_path) {
  steps_.push_back({[](QWidget& modal) { return modal.inherits("QFileDialog"); },
                    [name, proposed_path](QWidget& dialog) {
                      EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
                      auto& field = child<QLineEdit>(dialog, "fileNameEdit");
                      const QDir folder = static_cast<QFileDialog&>(dialog).directory();
                      // The dialog's folder and the name in its field together form the proposed
                      // path.
                      EXPECT_THAT(folder.filePath(field.text()).toStdString(), proposed_path);
                      field.setText(QString::fromStdString(name));
                      // accept is protected in QFileDialog, so the slot is called by name.
                      QMetaObject::invokeMethod(&dialog, name.empty() ? "reject" : "accept");
                    }});
}

void scripted_user::watch() {
  QTimer::singleShot(1, this, [this] {
    watch();  // first, since a step may wait in a window that the next step answers
    QWidget* modal = QApplication::activeModalWidget();
    // A window stays the active modal while its own step runs. Without the mark, the next watch
    // would take it for a new, unexpected one.
    if (modal == nullptr || modal->property("answered").toBool()) return;
    if (!steps_.empty() && steps_.front().is_for(*modal)) {
      modal->setProperty("answered", true);
      // The step is copied and removed before it runs, because it may open another window, whose
      // step must then be at the front.
      const auto act = steps_.front().act;
      steps_.pop_front();
      act(*modal);
    } else {
      ADD_FAILURE() << "unexpected window: " << modal->windowTitle().toStdString() << ' '
                    << modal->property("text").toString().toStdString();
      // Closing the window ends its modal loop, so the test fails instead of hanging.
      modal->close();
    }
  });
}

window_test::window_test() {
  QSettings("quorvane", "quorvane").clear();
  fill_small_mill(db);
}

window_test::~window_test() {
  // The windows go while the host, the script and the database still exist, since members and
  // bases are destroyed after this body. Deletions put off by deleteLater would otherwise wait for
  // an event loop, so they are carried out here.
  runtime::close_all_windows();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

std::string window_test::stored(const char* setting) {
  return QSettings("quorvane", "quorvane").value(setting).toString().toStdString();
}

}  // namespace support
