#include "runtime/widgets/buttons.h"

#include <QCheckBox>
#include <QEvent>
#include <QPushButton>
#include <QRadioButton>

#include "runtime/widgets/toolkit/toolkit.h"
#include "runtime/widgets/toolkit/window_peer.h"

namespace runtime {
namespace {

class push_widget : public QPushButton {
 protected:
  // For an Alt key Qt would click a tenth of a second later, after the keys that follow it.
  bool event(QEvent* event) override {
    if (event->type() != QEvent::Shortcut) return QPushButton::event(event);
    click();
    return true;
  }
};

class radio_widget : public QRadioButton {
 protected:
  // An arrow key clicks the neighbour and then gives it the focus, even if its clicked event has
  // ticked another button instead.
  void keyPressEvent(QKeyEvent* event) override {
    const bool was_checked = isChecked();
    QRadioButton::keyPressEvent(event);
    if (!was_checked) return;
    for (auto* member : window()->findChildren<QRadioButton*>()) {
      if (member->isChecked()) member->setFocus();
    }
  }
};

}  // namespace

button::button(window& parent, const design& design, std::unique_ptr<control_peer> peer)
    : control(parent, design.place, std::move(peer)) {
  auto& widget = widget_of<QAbstractButton>(*this);
  widget.setText(QString::fromUtf8(design.text));
  widget.setAccessibleDescription(QString::fromUtf8(design.tag));
  widget.setFont(to_qfont(design.font));
  QObject::connect(&widget, &QAbstractButton::clicked, &widget, [this] { run_event(clicked); });
}

void button::show_tag_as_tool_tip() {
  auto& widget = widget_of<QAbstractButton>(*this);
  widget.setToolTip(widget.accessibleDescription());
}

command_button::command_button(window& parent, const design& design)
    : button(parent, design, make_peer<push_widget>()) {}

void command_button::make_cancel_button() {
  auto& widget = widget_of<QAbstractButton>(*this);
  static_cast<window_peer*>(widget.window())->set_cancel_button(widget);
}

option_button::option_button(window& parent, kind shape, const design& design)
    : button(parent, design,
             shape == kind::check_box ? make_peer<QCheckBox>() : make_peer<radio_widget>()) {}

bool option_button::checked() const { return widget_of<QAbstractButton>(*this).isChecked(); }

void option_button::set_checked(bool checked) {
  auto& widget = widget_of<QAbstractButton>(*this);
  // Qt refuses to untick the last button of an exclusive group.
  const bool exclusive = widget.autoExclusive();
  widget.setAutoExclusive(exclusive && checked);
  widget.setChecked(checked);
  widget.setAutoExclusive(exclusive);
}

}  // namespace runtime
