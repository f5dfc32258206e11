/*
 * Draws one row as a picture with texts over it and turns mouse input into the owner's events. The
 * methods of form_grid all go to the peer widget, which keeps the texts, the last pointer place
 * and whether there is a row. The mouse handlers note the place before they run an event, so
 * pointerx and pointery are up to date inside it.
 */
#include "runtime/widgets/form_grid.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <stdexcept>

#include "runtime/text/text.h"
#include "runtime/widgets/toolkit/toolkit.h"

namespace runtime {
namespace {

class form_widget : public QWidget {
 public:
  form_widget(const form_grid& owner, form_definition definition)
      : owner_(owner), texts_(std::move(definition.texts)), picture_(to_qpixmap(definition.png)) {
    // Without tracking, Qt reports moves only while a button is held.
    setMouseTracking(true);
    setAttribute(Qt::WA_NoMousePropagation);
  }

  void set_has_row(bool has_row) {
    has_row_ = has_row;
    update();
  }

  // The first of two equal names wins. The reference stays good because texts_ neither grows nor
  // shrinks after construction.
  text_object& object(std::string_view name) {
    const auto found = std::ranges::find(texts_, name, &text_object::name);
    if (found == texts_.end()) throw std::invalid_argument(concat("no object ", name));
    return *found;
  }

  point pointer_position() const { return pointer_; }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    if (has_row_) {
      painter.drawPixmap(0, 0, picture_);
      for (const auto& text : texts_) {
        painter.setFont(to_qfont(text.font));
        painter.setPen(to_qcolor(text.color));
        painter.drawText(to_pixels(text.area), QString::fromUtf8(text.text));
      }
    }
    // Last, so that the picture can't cover it.
    draw_shadow_box(painter, rect());
  }

  void mouseMoveEvent(QMouseEvent* event) override {
    note_pointer(*event);
    // Where areas overlap, the text that comes first in the definition decides the pointer's
    // shape.
    const auto under = std::ranges::find_if(
        texts_, [this](const text_object& text) { return text.area.contains(pointer_); });
    setCursor(to_qcursor(under != texts_.end() ? under->pointer : pointer::arrow));
    run_event(owner_.mousemove);
  }

  void mousePressEvent(QMouseEvent* event) override {
    note_pointer(*event);
    if (event->button() == Qt::LeftButton) run_event(owner_.clicked);
  }

  // The first press of a double click has been the click already.
  void mouseDoubleClickEvent(QMouseEvent* /*event*/) override {}

 private:
  void note_pointer(const QMouseEvent& event) {
    // 70 pixels across are 320 units, and 10 down are 40.
    pointer_ = {units_across(event.position().x()), units_down(event.position().y())};
  }

  const form_grid& owner_;
  std::vector<text_object> texts_;
  QPixmap picture_;
  point pointer_;
  bool has_row_ = false;
};

}  // namespace

// The peer is made before any part of the form grid is constructed, so form_widget's constructor
// may bind the reference but not use it.
form_grid::form_grid(window& parent, const placement& place, form_definition definition)
    : control(parent, place, make_peer<form_widget>(*this, std::move(definition))) {}

// Only hides the row: colours from set_color are still there after the next insertrow.
void form_grid::reset() { widget_of<form_widget>(*this).set_has_row(false); }

void form_grid::insertrow() { widget_of<form_widget>(*this).set_has_row(true); }

const text_object& form_grid::object(std::string_view name) const {
  return widget_of<form_widget>(*this).object(name);
}

void form_grid::set_color(std::string_view name, color value) {
  auto& widget = widget_of<form_widget>(*this);
  widget.object(name).color = value;
  widget.update();
}

units form_grid::pointerx() const { return widget_of<form_widget>(*this).pointer_position().x; }

units form_grid::pointery() const { return widget_of<form_widget>(*this).pointer_position().y; }

}  // namespace runtime
