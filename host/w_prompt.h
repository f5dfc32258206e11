#pragma once

#include <QElapsedTimer>
#include <QLabel>
#include <QWidget>

#include <string_view>

#include "common/host_services.h"

namespace host {

// The progress window. Its callers don't return to the message loop, so it paints by itself.
class w_prompt : public exchange::progress_window {
 public:
  w_prompt(QWidget* owner, std::string_view text);

  void set_text(std::string_view stage) override;

 private:
  QWidget window_;
  QLabel st_1;
  QElapsedTimer since_paint_;
  int texts_set_ = 0;
};

}  // namespace host
