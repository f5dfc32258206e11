#pragma once

// Numbers to and from text. Nothing here looks at the locale.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace runtime {

// The shortest plain decimal that reads back as `number`: no exponent, no trailing zeros.
std::string number_text(double number);

// Nothing unless the whole text is a finite number.
std::optional<double> parse_number(std::string_view text);

// Nothing unless the whole text is a whole number of 16 bits.
std::optional<std::int16_t> parse_short(std::string_view text);

// Rounds the number as it reads in decimal, halves away from zero: 1.0005 gives 1.001 although
// the nearest double lies just below 1.0005.
double round_decimal(double number, int places);

}  // namespace runtime
