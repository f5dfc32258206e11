#pragma once

// Places and sizes are kept in layout units and only drawn in pixels, so a value read back is the
// value that was set. 32 units across make 7 pixels, 4 units down make 1.

#include <cmath>
#include <cstdint>

namespace runtime {

using units = std::int16_t;

// Layout arithmetic wraps at 16 bits.
constexpr units to_units(long number) { return static_cast<units>(number); }

struct point {
  units x = 0;
  units y = 0;
};

struct rectangle {
  units x = 0;
  units y = 0;
  units width = 0;
  units height = 0;

  // All four edges belong to the rectangle.
  bool contains(point place) const {
    return x <= place.x && place.x <= x + width && y <= place.y && place.y <= y + height;
  }
};

// What a window's frame and title bar add to its client area, whatever the desktop draws.
inline constexpr int frame_width = 20;
inline constexpr int frame_height = 100;

inline int pixels_across(int length) { return static_cast<int>(std::lround(length * 7.0 / 32)); }
inline int pixels_down(int length) { return static_cast<int>(std::lround(length / 4.0)); }
inline units units_across(double pixels) { return to_units(std::lround(pixels * 32 / 7)); }
inline units units_down(double pixels) { return to_units(std::lround(pixels * 4)); }

}  // namespace runtime
