/*
 * Ties a control to the Qt widget in its peer. The constructor places the widget in the parent
 * window; afterwards `area_` holds the position and size in units, and each change to it is
 * converted to pixels for the widget.
 */
#include "runtime/widgets/control.h"

#include "runtime/widgets/toolkit/toolkit.h"
#include "runtime/widgets/toolkit/window_peer.h"

namespace runtime {

control::control(window& parent, const placement& place, std::unique_ptr<control_peer> peer)
    : name_(place.name), area_(place.area), peer_(std::move(peer)) {
  QWidget& widget = *peer_->widget;
  widget.setParent(&parent.peer());
  widget.setObjectName(QString::fromUtf8(name_));
  widget.setGeometry(to_pixels(area_));
  // Qt puts a new child on top of its siblings. Lowering it needs the parent set, as the order is
  // among siblings.
  widget.lower();
  if (place.tab_order > 0) parent.peer().add_tab_stop(place.tab_order, widget);
}

control::~control() = default;

void control::set_enabled(bool enabled) {
  // Qt would pass the focus on, leaving a stray mark on some other control.
  if (!enabled) peer_->widget->clearFocus();
  peer_->widget->setEnabled(enabled);
}

void control::setfocus() { peer_->widget->setFocus(); }

void control::setposition(position where) {
  if (where == position::front) {
    peer_->widget->raise();
  } else {
    peer_->widget->lower();
  }
}

// `field` is a member of `area_`, so the new geometry already includes the number.
void control::set(units& field, int number) {
  field = to_units(number);
  peer_->widget->setGeometry(to_pixels(area_));
}

}  // namespace runtime
