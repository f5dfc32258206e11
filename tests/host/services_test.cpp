/*
 * Tests two window services: restoring a window's placement and painting the progress window while
 * its caller is busy. Actions for a window are scripted before it is opened, so each works_in()
 * precedes its open_window().
 */
#include <QEvent>
#include <QScreen>

#include "host/w_prompt.h"
#include "runtime/widgets/application.h"
#include "tests/support/user.h"

namespace host {
namespace {

using namespace support;

class ServicesTest : public window_test {};

TEST_F(ServicesTest, PlacementComesBackUnlessItIsOffEveryScreen) {
  user.works_in("w_exchange_import", [](QWidget& window) { window.move(33, 44); });
  runtime::open_window("w_exchange_import");
  user.works_in("w_exchange_import", [](QWidget& window) {
    EXPECT_EQ(window.pos(), QPoint(33, 44));
    // Closing stores this position too, but x = 5000 lies off the screen, so the next opening must
    // move the window back.
    window.move(5000, 44);
  });
  runtime::open_window("w_exchange_import");
  user.works_in("w_exchange_import", [](QWidget& window) {
    EXPECT_TRUE(window.screen()->geometry().contains(window.geometry()));
  });
  runtime::open_window("w_exchange_import");
}

struct paint_recorder : QObject {
  bool eventFilter(QObject* label, QEvent* event) override {
    if (event->type() == QEvent::Paint)
      texts.push_back(label->property("text").toString().toStdString());
    // False lets the event through, so the label still paints itself.
    return false;
  }

  lines texts;
};

TEST_F(ServicesTest, ProgressWindowPaintsEachStageButNotAFlood) {
  paint_recorder painted;
  w_prompt prompt(nullptr, "开始");
  child(*shown_window("w_prompt"), "st_1").installEventFilter(&painted);
  const lines stages = {"一", "二", "三", "四"};
  // No event loop runs between these calls, so each paint has to happen inside set_text().
  for (const auto& stage : stages) prompt.set_text(stage);
  EXPECT_EQ(painted.texts, stages);

  for (int i = 0; i < 5000; ++i) prompt.set_text(std::to_string(i));
  EXPECT_LT(painted.texts.size(), 500);
}

}  // namespace
}  // namespace host
