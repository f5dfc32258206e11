/*
 * Keeps a window's outer rectangle in layout units in step with its Qt widget, and turns Qt's
 * events into calls of the window's event methods. Opening runs the open event, lays out and then
 * shows; closing goes through request_close, whether the program or the user asks, and closed_
 * makes it happen once. area_ includes the frame, so frame_width and frame_height come off
 * wherever the client area is meant.
 */
#include "runtime/widgets/toolkit/window_peer.h"

#include <QApplication>
#include <QCloseEvent>

#include <algorithm>
#include <utility>
#include <vector>

#include "runtime/widgets/toolkit/toolkit.h"

namespace runtime {
namespace {

QWidget* front_widget() {
  QWidget* modal = QApplication::activeModalWidget();
  return modal != nullptr ? modal : QApplication::activeWindow();
}

}  // namespace

window_peer::window_peer(runtime::window& owner, const window::design& design)
    : owner_(owner), kind_(design.kind), area_(design.area) {
  if (is_response()) {
    setParent(front_widget(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                  Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);
  }
  setObjectName(QString::fromUtf8(design.classname));
  setWindowTitle(QString::fromUtf8(design.title));
  setMouseTracking(true);
  move_to({area_.x, area_.y});
  apply_size();

  timer_.setObjectName("timer");
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, [this] { run_event([this] { owner_.timer(); }); });
}

void window_peer::open(std::function<void()> on_closed) {
  // Stored before the open event runs, because that event may close the window and request_close
  // then calls it.
  on_closed_ = std::move(on_closed);
  // Done ahead of the open event, which can therefore still move the focus. The map is sorted, so
  // its first entry has the lowest tab order.
  if (!tab_stops_.empty()) tab_stops_.begin()->second->setFocus();
  run_event([this] { owner_.open(); });
  if (closed_) return;
  lay_out();
  show();
  activateWindow();
}

void window_peer::request_close(std::string answer) {
  if (closed_ || owner_.closequery()) return;
  // Set before the close event, so that a further request made from inside it returns at the check
  // above. on_closed_ comes last, when the answer is stored and the window hidden.
  closed_ = true;
  answer_ = std::move(answer);
  timer_.stop();
  run_event([this] { owner_.close(); });
  hide();
  on_closed_();
}

void window_peer::move_to(point place) {
  area_.x = place.x;
  area_.y = place.y;
  move(pixels_across(place.x), pixels_down(place.y));
}

void window_peer::resize_to(units width, units height) {
  if (width == area_.width && height == area_.height) return;
  // area_ changes before the widget does, so that resizeEvent finds the size it expects and
  // doesn't lay out a second time.
  area_.width = width;
  area_.height = height;
  apply_size();
  lay_out();
}

void window_peer::note_pointer(const QWidget& receiver, const QMouseEvent& event) {
  const QPointF place = receiver.mapTo(this, event.position());
  pointer_ = {units_across(place.x()), units_down(place.y())};
}

void window_peer::set_timer(std::chrono::milliseconds interval) {
  if (interval.count() > 0) {
    timer_.start(interval);
  } else {
    timer_.stop();
  }
}

void window_peer::closeEvent(QCloseEvent* event) {
  request_close({});
  // If closequery refused, closed_ is still false and Qt leaves the window open.
  event->setAccepted(closed_);
}

void window_peer::moveEvent(QMoveEvent* /*event*/) {
  // Converted only if the pixels differ from those that area_ gives. A move by the program thus
  // keeps its exact units.
  if (x() != pixels_across(area_.x)) area_.x = units_across(x());
  if (y() != pixels_down(area_.y)) area_.y = units_down(y());
}

void window_peer::resizeEvent(QResizeEvent* /*event*/) {
  // Only the program sizes a response window. The desktop's reports of that come late, and during
  // a drag they would undo a newer size.
  if (is_response() || size() == client_pixels()) return;
  area_.width = to_units(units_across(width()) + frame_width);
  area_.height = to_units(units_down(height()) + frame_height);
  lay_out();
}

void window_peer::keyPressEvent(QKeyEvent* event) {
  // The QPointer becomes null when the button is deleted. Without a button, Escape goes to the key
  // event like other keys.
  if (event->key() == Qt::Key_Escape && !cancel_button_.isNull()) {
    cancel_button_->click();
  } else {
    run_event([this] { owner_.key(); });
  }
}

void window_peer::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) run_event([this] { owner_.clicked(); });
}

void window_peer::mouseMoveEvent(QMouseEvent* /*event*/) {
  run_event([this] { owner_.mousemove(); });
}

// Qt's own chain would also take in radio buttons, which have no tab order.
bool window_peer::focusNextPrevChild(bool next) {
  std::vector<QWidget*> stops;
  for (const auto& [order, widget] : tab_stops_) {
    if (widget->isEnabled()) stops.push_back(widget);
  }
  if (stops.empty()) return false;
  if (!next) std::ranges::reverse(stops);

  // The focus may lie in a widget inside the stop, hence the test for an ancestor.
  const auto current = std::ranges::find_if(
      stops, [this](const QWidget* stop) { return stop->isAncestorOf(focusWidget()); });
  if (current != stops.end()) {
    if (stops.size() == 1) return false;  // nowhere to go, so Tab is a key like any other
    // Puts the stop after the current one in front and wraps round. With A, B, C and the focus on
    // B, forward gives C, A, B; backward starts from C, B, A and gives A, C, B.
    std::rotate(stops.begin(), current + 1, stops.end());
  }
  stops.front()->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

QSize window_peer::client_pixels() const {
  // An area no larger than its frame would otherwise give a size of zero or less.
  return QSize(pixels_across(area_.width - frame_width), pixels_down(area_.height - frame_height))
      .expandedTo({1, 1});
}

void window_peer::apply_size() {
  if (is_response()) {
    setFixedSize(client_pixels());
  } else {
    resize(client_pixels());
  }
}

void window_peer::lay_out() {
  run_event([this] {
    owner_.resize(to_units(area_.width - frame_width), to_units(area_.height - frame_height));
  });
}

QWidget* dialog_parent(const window& owner) {
  return owner.peer().isVisible() ? &owner.peer() : front_widget();
}

}  // namespace runtime
