/*
 * Types queued text into an edit control one character a tick, with a blinking cursor behind it.
 * The tests call tick() themselves, except where say() waits for a timer, and compare the
 * control's text with that of the Qt widget beneath it.
 */
#include "import/typing_console.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QTimer>

#include "runtime/widgets/application.h"
#include "runtime/widgets/window.h"
#include "tests/support/user.h"

namespace exchange {
namespace {

struct console_window : runtime::window {
  console_window() : window({"w_console", "", kind::main, {0, 0, 2000, 1000}}) {}

  runtime::multi_line_edit mle_1{*this, {{"mle_1", {0, 0, 1900, 800}}, 0, 0}};
};

class ConsoleTest : public testing::Test {
 protected:
  ConsoleTest() { console.clear(); }
  ~ConsoleTest() override {
    runtime::close_all_windows();
    // No event loop runs between tests, so deferred deletions are carried out here; otherwise old
    // widgets would live on into the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  static console_window& open() {
    runtime::register_window("w_console", [] { return std::make_unique<console_window>(); });
    runtime::open_window("w_console");
    return static_cast<console_window&>(*runtime::find_window("w_console"));
  }

  const std::string& after_ticks(int ticks) {
    for (int i = 0; i < ticks; ++i) console.tick();
    return edit.text();
  }

  // The order of these members matters: open() creates the window in which the widget is then
  // looked up, and the console needs the control.
  runtime::multi_line_edit& edit = open().mle_1;
  QPlainTextEdit& widget =
      support::child<QPlainTextEdit>(*support::shown_window("w_console"), "mle_1");
  typing_console console{edit};
};

TEST_F(ConsoleTest, TypesOneCharacterATickAndThenBlinks) {
  console.queue("本a\r\n");
  EXPECT_EQ(edit.text(), "   ");
  EXPECT_EQ(after_ticks(1), "本■ ");
  // "\r" and "\n" take a tick each, although the widget shows them as one line break.
  EXPECT_EQ(after_ticks(2), "本a\r■ ");
  EXPECT_EQ(after_ticks(1), "本a\r\n■ ");
  EXPECT_EQ(widget.toPlainText(), "本a\n■ ");

  // The cursor stays lit for 35 more ticks and goes dark at the 36th. It is dark for 16 ticks,
  // then returns.
  EXPECT_EQ(after_ticks(35), "本a\r\n■ ");
  EXPECT_EQ(after_ticks(1), "本a\r\n   ");
  EXPECT_EQ(after_ticks(15), "本a\r\n   ");
  EXPECT_EQ(after_ticks(1), "本a\r\n■ ");
}

TEST_F(ConsoleTest, WaitEndsAtTheTickThatEmptiesTheQueue) {
  int ticks = 0;
  QTimer timer;
  timer.callOnTimeout([&] { after_ticks(1), ++ticks; });
  timer.start(2);
  // With nothing queued this must return without a tick. The later say() waits for its own
  // character and the two before it, hence three ticks.
  console.say("");
  console.queue("一二");
  console.say("三");
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(edit.text(), "一二三■ ");
}

TEST_F(ConsoleTest, LongTextIsCutToWholeCharactersOfItsLast2000Bytes) {
  const auto repeated = [](int count) { return QString("钙").repeated(count).toStdString(); };
  console.queue("a");
  console.wf_utter(repeated(1498));
  console.queue("bc");
  // Counted as in GBK, with 2 bytes for 钙 and 3 for the cursor and its space: 1 + 2996 + 3 = 3000
  // is kept. The "b" makes it 3001, so the next tick first cuts to 2000, which is 998 characters,
  // "b" and the cursor.
  EXPECT_EQ(after_ticks(1), "a" + repeated(1498) + "b■ ") << "3000 bytes stay whole";
  EXPECT_EQ(after_ticks(1), repeated(998) + "bc■ ");

  console.wf_utter(repeated(500));
  // The empty text sets off the cut of 3001 bytes. The end takes 2 + 1000 + 3, and the remaining
  // 995 hold 497 whole characters.
  console.wf_utter("");
  EXPECT_EQ(edit.text(), repeated(497) + "bc" + repeated(500) + "■ ")
      << "1999, not half a character";
  EXPECT_EQ(widget.toPlainText().toStdString(), edit.text());
}

TEST_F(ConsoleTest, FollowsItsEndAndKeepsTheUsersSelection) {
  console.wf_utter("第一行\r\n");
  widget.moveCursor(QTextCursor::Start);
  widget.moveCursor(QTextCursor::EndOfLine, QTextCursor::KeepAnchor);
  console.queue(std::string(40, '\n') + std::string(200, 'x'));
  after_ticks(300);
  EXPECT_EQ(widget.textCursor().selectedText(), "第一行");

  QTextCursor cursor(widget.document());
  // The count includes the document's final separator, so this position is just before the "■ " at
  // the end. It must be in view although the selection is at the top.
  cursor.setPosition(widget.document()->characterCount() - 3);
  EXPECT_TRUE(widget.viewport()->rect().contains(widget.cursorRect(cursor)));
}

}  // namespace
}  // namespace exchange
