/*
 * Builds the frames, lines and pictures of a window from plain Qt widgets. Each constructor hands
 * a new peer to `control`, which places it, and then sets the look and how the mouse is treated.
 */
#include "runtime/widgets/decorations.h"

#include <QGroupBox>
#include <QLabel>

#include "runtime/widgets/toolkit/toolkit.h"

namespace runtime {

group_box::group_box(window& parent, const placement& place, std::string_view title)
    : control(parent, place, make_peer<QGroupBox>(QString::fromUtf8(title))) {
  auto& widget = widget_of<QWidget>(*this);
  widget.setFont(to_qfont({}));
  // Without this the frame would catch clicks meant for whatever lies behind it.
  widget.setAttribute(Qt::WA_TransparentForMouseEvents);
}

line::line(window& parent, const placement& place, color linecolor)
    : control(parent, place, make_peer<QWidget>()) {
  auto& widget = widget_of<QWidget>(*this);
  widget.setPalette(QPalette(to_qcolor(linecolor), to_qcolor(linecolor)));
  // A plain child widget doesn't paint its palette's background unless told to, and the line would
  // be invisible.
  widget.setAutoFillBackground(true);
  widget.setAttribute(Qt::WA_TransparentForMouseEvents);
}

picture::picture(window& parent, const placement& place, std::span<const unsigned char> png,
                 pointer shape)
    : control(parent, place, make_peer<QLabel>()) {
  auto& widget = widget_of<QLabel>(*this);
  widget.setPixmap(to_qpixmap(png));
  widget.setCursor(to_qcursor(shape));
  forward_mouse(widget, mouse);
}

}  // namespace runtime
