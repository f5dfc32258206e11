#pragma once

#include <QAbstractButton>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <map>
#include <string>

#include "runtime/widgets/window.h"

namespace runtime {

// The widget behind a window: it turns Qt's events into the window's.
class window_peer : public QWidget {
 public:
  window_peer(runtime::window& owner, const window::design& design);

  // Runs the open event and, unless that closed the window, shows it.
  void open(std::function<void()> on_closed);
  void request_close(std::string answer);
  bool is_response() const { return kind_ == window::kind::response; }
  const std::string& answer() const { return answer_; }

  rectangle area() const { return area_; }
  void move_to(point place);
  void resize_to(units width, units height);

  point pointer_position() const { return pointer_; }
  void note_pointer(const QWidget& receiver, const QMouseEvent& event);

  void add_tab_stop(int tab_order, QWidget& widget) { tab_stops_.emplace(tab_order, &widget); }
  void set_cancel_button(QAbstractButton& button) { cancel_button_ = &button; }
  void set_timer(std::chrono::milliseconds interval);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  QSize client_pixels() const;
  void apply_size();
  void lay_out();

  runtime::window& owner_;
  window::kind kind_;
  rectangle area_;
  point pointer_;
  QTimer timer_{this};
  std::multimap<int, QWidget*> tab_stops_;
  QPointer<QAbstractButton> cancel_button_;
  std::function<void()> on_closed_;
  std::string answer_;
  bool closed_ = false;
};

// The widget that a dialog of `owner` should stand over: its own, or, while it is still opening,
// the one in front.
QWidget* dialog_parent(const window& owner);

}  // namespace runtime
