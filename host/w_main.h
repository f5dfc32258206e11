#pragma once

#include <QMainWindow>

#include "runtime/data/transaction.h"

namespace host {

// The main window: a menu that opens the libraries' windows, and the micro-help line.
class w_main : public QMainWindow {
 public:
  explicit w_main(const runtime::transaction& sqlca);

 protected:
  void closeEvent(QCloseEvent* event) override;
};

// Gives the application the look that the windows were designed for, and Chinese standard dialogs.
void apply_look();

}  // namespace host
