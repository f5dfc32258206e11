/*
 * Draws a text in a QLabel whose paint step fits the font to the room. The constructor of
 * static_text uses the same setters as later calls, and each change is shown at the next painting.
 * The fitted font isn't kept, so a shorter text gets its full size back by itself.
 */
#include "runtime/widgets/static_text.h"

#include <QLabel>
#include <QPainter>

#include "runtime/widgets/toolkit/toolkit.h"

namespace runtime {
namespace {

constexpr int smallest_font_pixels = 11;

class label : public QLabel {
 public:
  explicit label(const static_text::design& design)
      : shadow_box_(design.shadow_box), outlined_(design.outlined) {
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(true);
    // Shrinks contentsRect, so the text keeps clear of the box.
    if (shadow_box_) setContentsMargins(shadow_box_margins);
  }

  void set_color(QPalette::ColorRole role, color value) {
    QPalette colors = palette();
    colors.setColor(role, to_qcolor(value));
    setPalette(colors);
  }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    const QRect room = contentsRect();
    QFont fitting = font();
    // A font of 13 pixels is tried at 13 and 12 and then taken at 11, whether it fits or not. The
    // size has to be set in pixels, since pixelSize is -1 for a font set in points.
    while (fitting.pixelSize() > smallest_font_pixels &&
           QFontMetrics(fitting).horizontalAdvance(text()) > room.width()) {
      fitting.setPixelSize(fitting.pixelSize() - 1);
    }
    QPainter painter(this);
    painter.setFont(fitting);
    // A text up to one pixel too wide stays whole, and TextDontClip lets that pixel show.
    const QString shown =
        QFontMetrics(fitting).elidedText(text(), Qt::ElideRight, room.width() + 1);
    const int flags = static_cast<int>(alignment()) | Qt::TextDontClip;
    if (outlined_) {
      painter.setPen(palette().color(QPalette::Shadow));
      // Eight shifted copies make the edge. The ninth, unshifted, disappears under the text
      // itself, which must therefore be drawn afterwards.
      for (const int dx : {-1, 0, 1}) {
        for (const int dy : {-1, 0, 1}) painter.drawText(room.translated(dx, dy), flags, shown);
      }
    }
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(room, flags, shown);
    if (shadow_box_) draw_shadow_box(painter, rect());
  }

 private:
  bool shadow_box_;
  bool outlined_;
};

}  // namespace

static_text::static_text(window& parent, const design& design)
    : control(parent, design.place, make_peer<label>(design)) {
  auto& widget = widget_of<label>(*this);
  widget.setFont(to_qfont(design.font));
  widget.setAlignment(Qt::AlignVCenter | (design.centred ? Qt::AlignHCenter : Qt::AlignLeft));
  widget.set_color(QPalette::WindowText, design.textcolor);
  set_backcolor(design.backcolor);
  set_text(design.text);
  // Decided once, here: handlers in `mouse` are connected only for an enabled label.
  if (design.enabled) {
    widget.setCursor(to_qcursor(design.pointer));
    forward_mouse(widget, mouse);
  } else {
    widget.setAttribute(Qt::WA_TransparentForMouseEvents);
  }
}

void static_text::set_text(std::string_view text) {
  widget_of<label>(*this).setText(QString::fromUtf8(text));
}

void static_text::set_backcolor(color backcolor) {
  widget_of<label>(*this).set_color(QPalette::Window, backcolor);
}

}  // namespace runtime
