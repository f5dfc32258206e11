#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/widgets/geometry.h"
#include "runtime/widgets/look.h"

namespace runtime {

class window_peer;

// A window class derives from this, holds its controls as members and overrides its events.
// Windows are opened by class name, through application.h, which also owns them.
class window {
 public:
  enum class kind {
    main,      // not modal; resizable, with minimise and maximise boxes
    response,  // modal; the user can't resize it by its border
  };
  struct design {
    std::string_view classname;
    std::string_view title;
    window::kind kind;
    rectangle area;  // the outer size
  };

  virtual ~window();
  window(const window&) = delete;
  window& operator=(const window&) = delete;

  std::string_view classname() const { return classname_; }
  static constexpr color backcolor = button_face;

  // The outer place and size.
  rectangle area() const;
  units width() const { return area().width; }
  units height() const { return area().height; }
  void move(int x, int y);
  // Runs the resize event when the size changes.
  void set_size(int width, int height);

  // Where in the client area the pointer was at the mouse event being handled.
  units pointerx() const;
  units pointery() const;

  // Asks closequery, then runs the close event and takes the window off the screen. The object
  // lives on until the running event has returned.
  void request_close();
  // The same, leaving an answer for the opener of a response window.
  void closewithreturn(std::string answer);

  // The layout for a client area of this size.
  virtual void resize(units /*newwidth*/, units /*newheight*/) {}

  // For the runtime's own use.
  window_peer& peer() const { return *peer_; }

 protected:
  explicit window(const design& design);

  // Starts the timer event; an interval of 0 stops it.
  void set_timer(std::chrono::milliseconds interval);
  // Runs `event` once the running event has returned.
  void postevent(std::function<void()> event);

  virtual void open() {}
  // True refuses the close.
  virtual bool closequery() { return false; }
  // Runs once, however the window is closed.
  virtual void close() {}
  virtual void timer() {}
  // These three come only where no control takes the input.
  virtual void clicked() {}
  virtual void key() {}
  virtual void mousemove() {}

 private:
  friend window_peer;

  std::string_view classname_;
  std::unique_ptr<window_peer> peer_;
};

}  // namespace runtime
