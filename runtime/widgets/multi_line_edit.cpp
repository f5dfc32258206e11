/*
 * Keeps the text twice: text_ is UTF-8 with its CRs, and the edit's document is the same text
 * without them. set_text renews both copies, and selecttext followed by replacetext changes the
 * same stretch in both. The marked stretch is held as byte offsets into text_, so it has to be
 * turned into a document position before use.
 */
#include "runtime/widgets/multi_line_edit.h"

#include <QPlainTextEdit>
#include <QScrollBar>

#include <algorithm>

#include "runtime/text/gbk.h"
#include "runtime/widgets/toolkit/toolkit.h"

namespace runtime {
namespace {

// The size nearest to ten points at which a Chinese character is exactly two Latin ones wide.
constexpr int font_pixels = 14;
constexpr int cell_pixels = font_pixels / 2;

// A CR and its LF may arrive apart, and Qt would break the line for each.
QString shown(std::string_view text) { return QString::fromUtf8(text).remove('\r'); }

}  // namespace

multi_line_edit::multi_line_edit(window& parent, const design& design)
    : control(parent, design.place, make_peer<QPlainTextEdit>()) {
  auto& edit = widget_of<QPlainTextEdit>(*this);
  QFont fixed_width("WenQuanYi Zen Hei Mono");
  fixed_width.setPixelSize(font_pixels);
  fixed_width.setHintingPreference(QFont::PreferVerticalHinting);
  edit.setFont(fixed_width);
  // 8 × 7 = 56 pixels.
  edit.setTabStopDistance(8 * cell_pixels);

  QPalette colors = edit.palette();
  colors.setColor(QPalette::Text, to_qcolor(design.textcolor));
  colors.setColor(QPalette::Base, to_qcolor(design.backcolor));
  edit.setPalette(colors);

  edit.setReadOnly(true);
  edit.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  edit.setCursorWidth(0);
  edit.setUndoRedoEnabled(false);
  edit.setLineWrapMode(QPlainTextEdit::NoWrap);
  edit.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  edit.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void multi_line_edit::set_text(std::string text) {
  text_ = std::move(text);
  // The old offsets could lie beyond the end of the new text.
  selection_begin_ = selection_end_ = 0;
  widget_of<QPlainTextEdit>(*this).setPlainText(shown(text_));
}

void multi_line_edit::selecttext(std::size_t start, std::size_t length) {
  // `start` must be at least 1, as the subtraction is unsigned. A start of 3 and a length of 2
  // mark what lies between 2 and 4 GBK bytes from the beginning.
  selection_begin_ = offset_after_gbk_bytes(text_, start - 1);
  selection_end_ = offset_after_gbk_bytes(text_, start - 1 + length);
}

void multi_line_edit::replacetext(std::string_view replacement) {
  // Qt counts UTF-16 units and has no CRs: in "ab", CR, LF, "c", offset 4 is position 3.
  const auto shown_position = [this](std::size_t offset) {
    return static_cast<int>(shown(std::string_view(text_).substr(0, offset)).size());
  };
  // A cursor of its own, so the user's selection isn't used for the edit. Both positions are
  // worked out from text_ before it changes.
  QTextCursor cursor(widget_of<QPlainTextEdit>(*this).document());
  cursor.setPosition(shown_position(selection_begin_));
  cursor.setPosition(shown_position(selection_end_), QTextCursor::KeepAnchor);
  cursor.insertText(shown(replacement));

  text_.replace(selection_begin_, selection_end_ - selection_begin_, replacement);
  // Leaves an empty mark behind the new text, so a second call without selecttext inserts there.
  selection_begin_ = selection_end_ = selection_begin_ + replacement.size();
}

// By the scroll bars, since moving the edit's own cursor would drop the user's selection.
void multi_line_edit::scroll_to_end() {
  auto& edit = widget_of<QPlainTextEdit>(*this);
  edit.verticalScrollBar()->setValue(edit.verticalScrollBar()->maximum());
  QTextCursor end(edit.document());
  end.movePosition(QTextCursor::End);
  QScrollBar& across = *edit.horizontalScrollBar();
  // cursorRect counts from the viewport's edge, so the scrolled distance is added. With 100
  // scrolled, a right edge at 500 and a viewport of 400, the bar goes to 600 - 400 = 200.
  const int end_x = across.value() + edit.cursorRect(end).right();
  across.setValue(std::max(0, end_x - edit.viewport()->width()));
}

}  // namespace runtime
