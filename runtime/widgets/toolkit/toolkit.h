#pragma once

// What the widgets share on Qt's side. Nothing outside runtime/widgets includes this folder.

#include <QColor>
#include <QCursor>
#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QWidget>

#include <functional>
#include <memory>
#include <span>
#include <utility>

#include "runtime/widgets/control.h"
#include "runtime/widgets/geometry.h"
#include "runtime/widgets/look.h"

namespace runtime {

struct control_peer {
  std::unique_ptr<QWidget> widget;
};

template <typename Widget, typename... Arguments>
std::unique_ptr<control_peer> make_peer(Arguments&&... arguments) {
  return std::make_unique<control_peer>(
      control_peer{std::make_unique<Widget>(std::forward<Arguments>(arguments)...)});
}

// The widget that the control was made with.
template <typename Widget>
Widget& widget_of(const control& owner) {
  return static_cast<Widget&>(*owner.peer().widget);
}

// Runs an event of a window or a control, if it has one. An exception ends the event and is shown
// to the user; it must not unwind through Qt.
void run_event(const std::function<void()>& event);

// Hands a widget's left-button and move events to `mouse`, noting the pointer for the window.
// The widget keeps the pointer from press to release.
void forward_mouse(QWidget& widget, const mouse_events& mouse);

// A size of 0 or less comes out empty.
QRect to_pixels(const rectangle& area);
QColor to_qcolor(color value);
QFont to_qfont(const font& value);
QCursor to_qcursor(pointer shape);
QPixmap to_qpixmap(std::span<const unsigned char> png);

// Draws the shadow-box border inside `area`.
void draw_shadow_box(QPainter& painter, const QRect& area);
inline constexpr QMargins shadow_box_margins{1, 1, 3, 3};

}  // namespace runtime
