/*
 * Shows one grid model in two table views side by side, which share a selection and keep column
 * widths, column order and vertical position equal through signal connections in both directions.
 * Widths are set in layout units while Qt reports them in pixels, so widths_ holds the unit value
 * by section for reading the layout back. A drag of the split box or the divider arrives in
 * eventFilter, which stores the wanted side width and has place_panes divide the room again.
 */
#include "runtime/widgets/toolkit/grid_widget.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>

namespace runtime {
namespace {

constexpr int column_gap = 9;  // in layout units; the grid line lies in it
constexpr int divider_pixels = 4;
constexpr int split_box_pixels = 7;
constexpr int narrowest_pane_pixels = 48;

void make_drag_handle(QFrame& frame, QObject& listener) {
  frame.setFrameStyle(QFrame::WinPanel | QFrame::Raised);
  frame.setCursor(Qt::SplitHCursor);
  frame.installEventFilter(&listener);
}

}  // namespace

grid_widget::grid_widget(const grid& owner, const grid_definition& definition)
    : model_(owner, definition),
      main_pane_(owner, model_, this),
      side_pane_(owner, model_, this),
      divider_(this),
      widths_(definition.columns.size()) {
  setFrameStyle(WinPanel | Sunken);
  setFocusProxy(&main_pane_);
  main_pane_.setObjectName("main_pane");
  main_pane_.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  side_pane_.setObjectName("side_pane");
  // The hidden bar still holds a value, and mirror scrolls this pane through it.
  side_pane_.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  side_pane_.setFocusProxy(&main_pane_);
  side_pane_.setSelectionModel(main_pane_.selectionModel());
  // Connected both ways, and before the first widths are set below, so that the side pane receives
  // those too. The echo dies out because Qt sends no change signal when a section or bar already
  // has the value.
  mirror(main_pane_, side_pane_);
  mirror(side_pane_, main_pane_);

  auto* split_box = new QFrame;
  split_box->setObjectName("split_box");
  split_box->setFixedWidth(split_box_pixels);
  main_pane_.addScrollBarWidget(split_box, Qt::AlignLeft);
  make_drag_handle(*split_box, *this);
  make_drag_handle(divider_, *this);

  connect(main_pane_.horizontalHeader(), &QHeaderView::sectionResized, this,
          [this](int section, int /*old_pixels*/, int pixels) {
            widths_.at(static_cast<std::size_t>(section)) =
                to_units(units_across(pixels) - column_gap);
          });
  for (int section = 0; section < model_.columnCount({}); ++section) {
    set_column_width(section, model_.column(section).width);
  }
}

void grid_widget::go_to_first_row() {
  main_pane_.setCurrentIndex(model_.index(0, 0));
  main_pane_.scrollToTop();
}

void grid_widget::redraw() {
  main_pane_.viewport()->update();
  side_pane_.viewport()->update();
}

// Goes by place on the screen, but looks up name and width by section: with section 8 moved to
// place 1, the second entry describes section 8.
std::vector<column_layout> grid_widget::column_layouts() const {
  std::vector<column_layout> columns;
  const QHeaderView& header = *main_pane_.horizontalHeader();
  for (int place = 0; place < header.count(); ++place) {
    const int section = header.logicalIndex(place);
    columns.push_back(
        {std::string(model_.column(section).name), widths_.at(static_cast<std::size_t>(section))});
  }
  return columns;
}

void grid_widget::set_column_layouts(const std::vector<column_layout>& columns) {
  const auto& known = model_.definition().columns;
  QHeaderView& header = *main_pane_.horizontalHeader();
  int place = 0;
  for (const auto& [name, width] : columns) {
    const auto found = std::ranges::find(known, name, &grid_column::name);
    // An unknown name uses up no place. With columns A, B, C and the list C, X, A the result is C,
    // A, B: columns that the list leaves out end up behind the others.
    if (found == known.end()) continue;
    const auto section = static_cast<int>(found - known.begin());
    header.moveSection(header.visualIndex(section), place++);
    set_column_width(section, width);
  }
}

void grid_widget::resizeEvent(QResizeEvent* /*event*/) { place_panes(); }

// The drag of the split box, or of the divider once the side pane is out.
bool grid_widget::eventFilter(QObject* /*watched*/, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) return true;
  if (event->type() != QEvent::MouseMove) return false;
  const auto& mouse = *static_cast<QMouseEvent*>(event);
  if (mouse.buttons().testFlag(Qt::LeftButton)) {
    // Taken through global coordinates, because the event's own position is relative to the
    // handle, which moves during the drag.
    side_pixels_ = mapFromGlobal(mouse.globalPosition()).toPoint().x() - contentsRect().left();
    place_panes();
  }
  return true;
}

void grid_widget::mirror(const grid_pane& from, grid_pane& to) {
  const QHeaderView* source = from.horizontalHeader();
  QHeaderView* copy = to.horizontalHeader();
  connect(source, &QHeaderView::sectionResized, copy,
          [copy](int section, int /*old_pixels*/, int pixels) {
            copy->resizeSection(section, pixels);
          });
  connect(source, &QHeaderView::sectionMoved, copy,
          [copy](int section, int /*old_place*/, int place) {
            // The signal gives a section and its new place, but moveSection wants two places, so
            // the copy's present place is looked up first.
            copy->moveSection(copy->visualIndex(section), place);
          });
  connect(from.verticalScrollBar(), &QScrollBar::valueChanged, to.verticalScrollBar(),
          &QScrollBar::setValue);
}

void grid_widget::set_column_width(int section, units width) {
  main_pane_.setColumnWidth(section, std::max(0, pixels_across(width + column_gap)));
  // Must follow setColumnWidth, whose signal has just stored a value worked back from whole
  // pixels. This restores the exact width, so that saving and setting layouts doesn't make them
  // drift.
  widths_.at(static_cast<std::size_t>(section)) = width;
}

// A folded pane stays as high as the main one, so that both can scroll to the same rows.
void grid_widget::place_panes() {
  const QRect room = contentsRect();
  // In a room 500 wide, a wanted 140 leaves the main pane 500 - 140 - 4 = 356; a wanted 480 is cut
  // to 404. Below 48 the pane folds. side_pixels_ keeps the wish, so a wider window can bring the
  // pane back.
  int side = std::min(side_pixels_, room.width() - 2 * narrowest_pane_pixels);
  if (side < narrowest_pane_pixels) side = 0;
  const int divider = side > 0 ? divider_pixels : 0;
  side_pane_.setGeometry(room.left(), room.top(), side, room.height());
  divider_.setGeometry(room.left() + side, room.top(), divider, room.height());
  main_pane_.setGeometry(room.adjusted(side + divider, 0, 0, 0));
}

}  // namespace runtime
