/*
 * Translates layout units, colours, fonts and pointer shapes into Qt's types, and carries mouse
 * events from Qt widgets to the program's handlers. The filter that forward_mouse installs notes
 * the pointer on the enclosing window_peer and then calls the handler through run_event, which
 * turns an exception into a message box.
 */
#include "runtime/widgets/toolkit/toolkit.h"

#include <QApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <exception>

#include "runtime/widgets/toolkit/window_peer.h"

namespace runtime {
namespace {

class mouse_forwarder : public QObject {
 public:
  // As a child of the widget, the filter is deleted with it. `mouse` is kept by reference, so it
  // must live as long as the filter.
  mouse_forwarder(QWidget& widget, const mouse_events& mouse)
      : QObject(&widget), widget_(widget), mouse_(mouse) {}

  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      // Qt sends this in place of the second press of a quick pair, so it has to count as a press
      // or that click would be lost.
      case QEvent::MouseButtonDblClick:
        return forward(*event, mouse_.lbuttondown);
      case QEvent::MouseButtonRelease:
        return forward(*event, mouse_.lbuttonup);
      case QEvent::MouseMove:
        return forward(*event, mouse_.mousemove);
      default:
        return false;
    }
  }

 private:
  bool forward(QEvent& event, const std::function<void()>& handler) {
    const auto& mouse = static_cast<QMouseEvent&>(event);
    if (event.type() == QEvent::MouseMove || mouse.button() == Qt::LeftButton) {
      // Noted before the handler runs, so that the handler can read the position of this very
      // event. The cast requires the widget to stand in a window_peer.
      static_cast<window_peer*>(widget_.window())->note_pointer(widget_, mouse);
      run_event(handler);
    }
    // Other buttons are accepted too, without a handler call; an ignored event would travel on to
    // the window and run its own mouse events.
    event.accept();
    return true;
  }

  QWidget& widget_;
  const mouse_events& mouse_;
};

QCursor tick_cursor() {
  QPixmap picture(20, 20);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  const QPolygon tick{{3, 10}, {8, 16}, {17, 3}};
  // The wide white stroke goes first and shows as a rim around the black one, so the tick stands
  // out on dark and light ground.
  painter.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPolyline(tick);
  painter.setPen(QPen(Qt::black, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPolyline(tick);
  painter.end();
  return QCursor(picture, 8, 13);
}

}  // namespace

void run_event(const std::function<void()>& event) {
  if (!event) return;
  try {
    event();
  } catch (const std::exception& error) {
    QMessageBox box(QMessageBox::Critical, "程序错误", error.what(), QMessageBox::Ok,
                    QApplication::activeWindow());
    // Otherwise Qt might take an error text with angle brackets in it for markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
  }
}

void forward_mouse(QWidget& widget, const mouse_events& mouse) {
  // Without tracking, Qt reports moves only while a button is held down.
  widget.setMouseTracking(true);
  widget.installEventFilter(new mouse_forwarder(widget, mouse));
}

QRect to_pixels(const rectangle& area) {
  // Edges are rounded, not sizes, so that neighbours still touch.
  const int left = pixels_across(area.x);
  const int top = pixels_down(area.y);
  return {left, top, std::max(0, pixels_across(area.x + area.width) - left),
          std::max(0, pixels_down(area.y + area.height) - top)};
}

QColor to_qcolor(color value) {
  // The two palette colours must be picked out before the value is split into channels.
  if (value == button_face) return QApplication::palette().color(QPalette::Button);
  if (value == window_text) return QApplication::palette().color(QPalette::WindowText);
  // Red is the lowest byte: 0x0000FF gives red 255, green 0 and blue 0.
  const auto part = [value](unsigned shift) { return static_cast<int>(value >> shift & 0xFFU); };
  return {part(0), part(8), part(16)};
}

// At 96 pixels to 72 points, 9 points become 12 pixels.
QFont to_qfont(const font& value) {
  QFont result = QApplication::font();
  // In pixels, like the controls, so that a text fits whatever resolution the desktop claims.
  result.setPixelSize(qRound(value.points * 96.0 / 72));
  result.setBold(value.bold);
  result.setItalic(value.italic);
  return result;
}

QCursor to_qcursor(pointer shape) {
  switch (shape) {
    case pointer::hand:
      return Qt::PointingHandCursor;
    case pointer::select:
      return tick_cursor();
    case pointer::size_west_east:
      return Qt::SizeHorCursor;
    case pointer::size_diagonal:
      return Qt::SizeFDiagCursor;
    case pointer::arrow:
      break;
  }
  return Qt::ArrowCursor;
}

QPixmap to_qpixmap(std::span<const unsigned char> png) {
  QPixmap picture;
  picture.loadFromData(png.data(), static_cast<uint>(png.size()), "PNG");
  return picture;
}

void draw_shadow_box(QPainter& painter, const QRect& area) {
  // Two pixels at the right and bottom are kept for the shadow: an area of 100 by 50 leaves a box
  // of 98 by 48. The strips are filled with the face colour first, since the shadow starts 2
  // pixels further on and leaves a corner bare at each end.
  const QRect box = area.adjusted(0, 0, -2, -2);
  const QColor face = to_qcolor(button_face);
  painter.fillRect(QRect(box.right() + 1, area.top(), 2, area.height()), face);
  painter.fillRect(QRect(area.left(), box.bottom() + 1, area.width(), 2), face);
  painter.fillRect(QRect(box.right() + 1, box.top() + 2, 2, box.height()), Qt::darkGray);
  painter.fillRect(QRect(box.left() + 2, box.bottom() + 1, box.width(), 2), Qt::darkGray);
  painter.setPen(Qt::black);
  painter.drawRect(box.adjusted(0, 0, -1, -1));
}

}  // namespace runtime
