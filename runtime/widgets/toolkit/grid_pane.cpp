/*
 * Shows a grid_model in a table view with its own painting, and turns mouse and keys into moves of
 * the current row and into the grid's events. The cell painter and the left margin both take the
 * current row from the pane's current index, so moving that index is all a move needs. A press
 * moves it before clicked runs. Rows count from 0 here and from 1 in the events, where 0 means a
 * place off the rows.
 */
#include "runtime/widgets/toolkit/grid_pane.h"

#include <qdrawutil.h>

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <algorithm>
#include <limits>

#include "runtime/text/text.h"
#include "runtime/widgets/toolkit/toolkit.h"

namespace runtime {
namespace {

// Cells, left margin and the length of a page all rest on this one height.
constexpr int row_pixels = 19;
constexpr int narrowest_column_pixels = 28;  // holds a heading of two characters

// clang-format off
constexpr const char* hand_xpm[] = {
    "18 11 3 1", "  c None", "# c #000000", ". c #FFFFFF",
    "      ###         ",
    "    ##...#        ",
    "####....######### ",
    "#.#..............#",
    "#.#......######## ",
    "#.#.........#     ",
    "#.#......###      ",
    "#.#........#      ",
    "#.#......##       ",
    "####......#       ",
    "    ######        ",
};
// clang-format on

// The columns are narrow, and Qt's own margins would cut texts that fit.
void draw_text(QPainter& painter, const QRect& room, int alignment, const QString& text) {
  painter.setPen(to_qcolor(window_text));
  // The added pixel spares a text that is just one pixel too wide from the ellipsis.
  painter.drawText(room, alignment,
                   painter.fontMetrics().elidedText(text, Qt::ElideRight, room.width() + 1));
}

class cell_painter : public QStyledItemDelegate {
 public:
  explicit cell_painter(QTableView* pane) : QStyledItemDelegate(pane), pane_(*pane) {}

  // Doesn't call the base class, so nothing is drawn but the ground, the text and the dotted
  // lines.
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    painter->fillRect(option.rect, index.data(Qt::BackgroundRole).value<QColor>());
    // The narrowest column, of 28 pixels, leaves 24 for the text.
    draw_text(*painter, option.rect.adjusted(2, 0, -2, 0),
              index.data(Qt::TextAlignmentRole).toInt(), index.data().toString());
    // Shows which of the window's grids the keys go to.
    if (pane_.hasFocus() && index.row() == pane_.currentIndex().row()) {
      // Each cell draws its own piece, and together they make two lines along the row.
      painter->setPen(QPen(to_qcolor(window_text), 0, Qt::DotLine));
      painter->drawLine(option.rect.topLeft(), option.rect.topRight());
      painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    }
  }

 private:
  const QTableView& pane_;
};

class heading_row : public QHeaderView {
 public:
  heading_row(pointer shape, QWidget* parent) : QHeaderView(Qt::Horizontal, parent), shape_(shape) {
    setSectionsClickable(true);
    setSectionsMovable(true);
    setMinimumSectionSize(narrowest_column_pixels);
    // Keeps a width read back in units within 16 bits: the limit is 7146 pixels, or 32667 units,
    // while 7168 pixels would be 32768 and wrap to a negative width.
    setMaximumSectionSize(pixels_across(std::numeric_limits<units>::max() - 100));
    setFixedHeight(row_pixels + 1);
  }

 protected:
  void paintSection(QPainter* painter, const QRect& area, int section) const override {
    qDrawShadePanel(painter, area, palette(), false, 1, &palette().button());
    draw_text(*painter, area, Qt::AlignCenter,
              model()->headerData(section, Qt::Horizontal).toString());
  }

  void mouseMoveEvent(QMouseEvent* event) override {
    // First, because it sets or clears the resize pointer that the test below looks for.
    QHeaderView::mouseMoveEvent(event);
    // Over a column's edge the header has set a pointer of its own.
    if (testAttribute(Qt::WA_SetCursor) || logicalIndexAt(event->position().toPoint()) < 0) {
      // The viewport covers the header, and only without a pointer of its own does it show the
      // header's.
      viewport()->unsetCursor();
    } else {
      viewport()->setCursor(to_qcursor(shape_));
    }
  }

  // Two quick clicks are two clicks.
  void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }

 private:
  pointer shape_;
};

class left_margin : public QHeaderView {
 public:
  left_margin(const grid_model& rows, QTableView* pane)
      : QHeaderView(Qt::Vertical, pane), rows_(rows), pane_(*pane) {
    // Without this the header wouldn't emit sectionPressed, which the pane needs.
    setSectionsClickable(true);
    setSectionResizeMode(Fixed);
    setMinimumSectionSize(row_pixels);
    setDefaultSectionSize(row_pixels);
    setFixedWidth(pixels_across(rows.definition().left_margin));
  }

 protected:
  void paintSection(QPainter* painter, const QRect& area, int row) const override {
    painter->fillRect(area, palette().button());
    // With no current row the index gives -1, which matches no row.
    if (rows_.shows_hand() && row == pane_.currentIndex().row()) {
      painter->drawPixmap(area.center() - hand_.rect().center(), hand_);
    }
  }

 private:
  const grid_model& rows_;
  const QTableView& pane_;
  QPixmap hand_{hand_xpm};
};

key_code code_of(const QKeyEvent& event) {
  if (event.key() == Qt::Key_Space) return key_code::space;
  if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) return key_code::enter;
  return key_code::other;
}

}  // namespace

grid_pane::grid_pane(const grid& owner, grid_model& model, QWidget* parent)
    : QTableView(parent), owner_(owner), model_(model) {
  setFont(to_qfont({.points = 9}));
  // QTableView connects its own handling to a header when it is installed, so the disconnecting
  // below has to come later.
  setHorizontalHeader(new heading_row(model.definition().heading_pointer, this));
  setVerticalHeader(new left_margin(model, this));
  setItemDelegate(new cell_painter(this));
  setModel(&model);

  QPalette colors = palette();
  colors.setColor(QPalette::Base, to_qcolor(button_face));
  setPalette(colors);
  setFrameShape(NoFrame);
  setCornerButtonEnabled(false);
  setSelectionMode(NoSelection);
  setEditTriggers(NoEditTriggers);
  // Tab then moves the focus on to the next widget instead of the next cell.
  setTabKeyNavigation(false);
  setAutoScroll(false);  // or a second click on a half-hidden row would hit the next one
  setHorizontalScrollMode(ScrollPerPixel);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // The pointer's shape must follow the mouse with no button held.
  setMouseTracking(true);

  // Qt's own answer to these would move the current row.
  disconnect(horizontalHeader(), &QHeaderView::sectionPressed, this, nullptr);
  disconnect(horizontalHeader(), &QHeaderView::sectionEntered, this, nullptr);
  // sectionClicked comes on release and not after a drag, so moving or resizing a column raises no
  // click. A column "qty" is reported as "qty_t".
  connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
    raise_clicked(0, concat(model_.column(section).name, heading_suffix));
  });
  // The margin belongs to no column, so the object is empty.
  connect(verticalHeader(), &QHeaderView::sectionPressed, this, [this](int row) {
    setCurrentIndex(model_.index(row, 0));
    raise_clicked(row + 1, {});
  });
}

// Here and not in keyPressEvent, which never sees Tab.
bool grid_pane::event(QEvent* event) {
  // The handler runs before the view acts, so it still finds the old current row, and the move
  // that follows goes by whatever rows the handler leaves.
  if (event->type() == QEvent::KeyPress && owner_.u_key) {
    run_event([&] { owner_.u_key(code_of(*static_cast<QKeyEvent*>(event))); });
  }
  return QTableView::event(event);
}

void grid_pane::keyPressEvent(QKeyEvent* event) {
  // -1 when there is no current row; go_to_row clamps, so both Up and Down then lead to the first
  // row.
  const int row = currentIndex().row();
  // A viewport of 200 pixels makes pages of 10 rows. The minimum of 1 keeps the page keys working
  // in a very low pane.
  const int page = std::max(1, viewport()->height() / row_pixels);
  switch (event->key()) {
    case Qt::Key_Up:
      return go_to_row(row - 1);
    case Qt::Key_Down:
      return go_to_row(row + 1);
    case Qt::Key_PageUp:
      return go_to_row(row - page);
    case Qt::Key_PageDown:
      return go_to_row(row + page);
    case Qt::Key_Home:
      return go_to_row(0);
    case Qt::Key_End:
      return go_to_row(owner_.rowcount() - 1);
    case Qt::Key_Left:
      return horizontalScrollBar()->triggerAction(QScrollBar::SliderSingleStepSub);
    case Qt::Key_Right:
      return horizontalScrollBar()->triggerAction(QScrollBar::SliderSingleStepAdd);
    default:
      // Lets the key go on to the parent widget.
      event->ignore();
  }
}

// Leaves out the base class, whose own handling of a press would choose a current cell.
void grid_pane::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const QPoint place = event->position().toPoint();
  const int row = rowAt(place.y());
  const int section = columnAt(place.x());
  if (row >= 0) setCurrentIndex(model_.index(row, 0));
  // rowAt gives -1 below the last row, which becomes 0 here. To the right of the last column the
  // row still counts, but the object is empty.
  raise_clicked(row + 1, row >= 0 && section >= 0 ? model_.column(section).name : "");
}

// The second press is a click of its own, so a double click raises clicked twice.
void grid_pane::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void grid_pane::mouseMoveEvent(QMouseEvent* event) {
  const QModelIndex cell = indexAt(event->position().toPoint());
  viewport()->setCursor(
      to_qcursor(cell.isValid() ? model_.column(cell.column()).pointer : pointer::arrow));
}

void grid_pane::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableView::currentChanged(current, previous);
  // Qt would repaint just the old and the new cell, but the dotted lines run along the whole row
  // and the hand stands in the margin.
  viewport()->update();
  verticalHeader()->viewport()->update();
}

void grid_pane::go_to_row(int row) {
  // With no rows the upper bound below would be -1, and std::clamp doesn't allow a bound under the
  // lower one.
  if (owner_.rowcount() == 0) return;
  // In a grid of 5 rows, a page of 10 down from row 2 asks for 12 and gets 4.
  setCurrentIndex(model_.index(std::clamp(row, 0, owner_.rowcount() - 1), 0));
  // The current index is in column 0, so scrollTo could also scroll sideways to that column; the
  // saved value undoes this.
  const int across = horizontalScrollBar()->value();
  scrollTo(currentIndex());
  horizontalScrollBar()->setValue(across);
}

void grid_pane::raise_clicked(row_number row, std::string_view object) const {
  if (owner_.clicked) run_event([&] { owner_.clicked(row, object); });
}

}  // namespace runtime
