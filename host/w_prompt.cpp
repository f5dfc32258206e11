#include "host/w_prompt.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QWindow>

namespace host {
namespace {

constexpr int longest_wait_ms = 500;
constexpr int frame_ms = 40;
// A stage that follows the last at once may itself take long, so a few stages are all painted.
// Only a flood of texts is thinned out.
constexpr int texts_always_painted = 8;

}  // namespace

w_prompt::w_prompt(QWidget* owner, std::string_view text)
    : window_(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowDoesNotAcceptFocus),
      st_1(QString::fromUtf8(text), &window_) {
  window_.setObjectName("w_prompt");
  window_.setWindowTitle("请稍候");
  window_.setAttribute(Qt::WA_ShowWithoutActivating);
  window_.setFixedSize(300, 70);
  window_.setCursor(Qt::WaitCursor);
  if (owner != nullptr) window_.move(owner->geometry().center() - window_.rect().center());
  st_1.setObjectName("st_1");
  st_1.setTextFormat(Qt::PlainText);
  st_1.setAlignment(Qt::AlignCenter);
  st_1.setGeometry(window_.rect());

  window_.show();
  // Nothing can be painted before the desktop has put the window up.
  const QDeadlineTimer deadline(longest_wait_ms);
  do {
    QThread::msleep(1);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  } while (!window_.windowHandle()->isExposed() && !deadline.hasExpired());
  since_paint_.start();
}

void w_prompt::set_text(std::string_view stage) {
  st_1.setText(QString::fromUtf8(stage));
  if (++texts_set_ <= texts_always_painted || since_paint_.hasExpired(frame_ms)) {
    st_1.repaint();
    since_paint_.restart();
  }
}

}  // namespace host
