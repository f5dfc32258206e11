#pragma once

#include <cstdint>

namespace runtime {

// red + 256 × green + 65536 × blue, or one of the two marks for a colour of the desktop.
using color = std::uint32_t;

constexpr color rgb(color red, color green, color blue) { return red | green << 8U | blue << 16U; }

inline constexpr color button_face = 0x04000000;
inline constexpr color window_text = 0x02000000;
inline constexpr color black = rgb(0, 0, 0);

// The face is always the application's.
struct font {
  int points = 10;
  bool bold = false;
  bool italic = false;
};

enum class pointer { arrow, hand, select, size_west_east, size_diagonal };

enum class key_code { space, enter, other };

}  // namespace runtime
