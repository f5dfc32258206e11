#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "runtime/widgets/geometry.h"

namespace runtime {

class window;
struct control_peer;

// What every control's design begins with.
struct placement {
  std::string_view name;
  rectangle area;
  int tab_order = 0;  // 0: Tab passes the control by
};

struct mouse_events {
  std::function<void()> lbuttondown;
  std::function<void()> lbuttonup;
  std::function<void()> mousemove;
};

// A control lives as a member of its window. Those created earlier lie in front of later ones.
class control {
 public:
  enum class position { front, back };

  control(const control&) = delete;
  control& operator=(const control&) = delete;

  std::string_view name() const { return name_; }

  // The setters keep 16 bits. A size of 0 or less is drawn as nothing.
  units x() const { return area_.x; }
  units y() const { return area_.y; }
  units width() const { return area_.width; }
  units height() const { return area_.height; }
  void set_x(int x) { set(area_.x, x); }
  void set_y(int y) { set(area_.y, y); }
  void set_width(int width) { set(area_.width, width); }
  void set_height(int height) { set(area_.height, height); }

  void set_enabled(bool enabled);
  void setfocus();
  void setposition(position where);

  // For the runtime's own use.
  const control_peer& peer() const { return *peer_; }

 protected:
  control(window& parent, const placement& place, std::unique_ptr<control_peer> peer);
  ~control();

 private:
  void set(units& field, int number);

  std::string_view name_;
  rectangle area_;
  std::unique_ptr<control_peer> peer_;
};

}  // namespace runtime
