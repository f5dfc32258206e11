#pragma once

#include <QPlainTextEdit>
#include <QTimer>

#include <functional>
#include <string>

#include "runtime/widgets/application.h"
#include "tests/support/user.h"

namespace support {

inline std::string console_text(const QWidget& window) {
  return child<QPlainTextEdit>(window, "mle_1").toPlainText().toStdString();
}

// Runs imports through the real windows, with a console that types as fast as it can.
class import_window_test : public window_test {
 protected:
  // Script this first, then the dialogs of the run, then call `open_import`.
  void user_starts_run(const std::function<void(QWidget&)>& before = {},
                       const std::function<void(QWidget&)>& after = {}) {
    user.works_in("w_exchange_import", [=, this](QWidget& window) {
      child<QTimer>(window, "timer").setInterval(0);
      if (before) before(window);
      click(window, "cb_go");
      console = console_text(window);
      if (after) after(window);
    });
  }

  static void open_import() { runtime::open_window("w_exchange_import"); }

  std::string console;  // as the run left it
};

}  // namespace support
