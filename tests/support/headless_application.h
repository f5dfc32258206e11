#pragma once

#include <QApplication>
#include <QTemporaryDir>

#include <iostream>
#include <optional>

#include "host/w_main.h"

namespace support {

// Real widgets without a display. Nothing of the real user's is read or written.
class headless_application {
 public:
  headless_application(int& argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_CONFIG_HOME", home_.path().toUtf8());
    qputenv("XDG_RUNTIME_DIR", home_.path().toUtf8());
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
      // The offscreen platform says this for every dialog.
      if (!message.contains("propagateSizeHints")) std::cerr << message.toStdString() << '\n';
    });
    application_.emplace(argc, argv);
    host::apply_look();
  }

 private:
  QTemporaryDir home_;
  std::optional<QApplication> application_;
};

}  // namespace support
