/*
 * Converts numbers to and from text with the standard charconv functions, and rounds by working on
 * the decimal digits. Parsing goes through one template that accepts the whole text or nothing.
 * Rounding uses both directions: it writes the number out, cuts the digits as an integer and reads
 * the result back.
 */
#include "runtime/text/number.h"

#include <array>
#include <charconv>
#include <cmath>

#include "runtime/text/text.h"

namespace runtime {
namespace {

template <typename Number>
std::optional<Number> parse(std::string_view text) {
  Number number{};
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // from_chars is content with a valid beginning, so "12a" is refused only because it stops before
  // the end.
  if (error != std::errc() || stop != end) return std::nullopt;
  return number;
}

}  // namespace

std::string number_text(double number) {
  if (number == 0) return "0";   // never "-0"
  std::array<char, 400> digits;  // holds any double without an exponent
  char* const first = digits.data();
  return {first, std::to_chars(first, first + digits.size(), number, std::chars_format::fixed).ptr};
}

std::optional<double> parse_number(std::string_view text) {
  const auto number = parse<double>(text);
  // from_chars also accepts "inf" and "nan", which are refused here.
  return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<std::int16_t> parse_short(std::string_view text) { return parse<std::int16_t>(text); }

double round_decimal(double number, int places) {
  // Nearly every number is round already and needs no text.
  double scale = 1;
  for (int i = 0; i < places; ++i) scale *= 10;
  if (std::rint(number * scale) / scale == number) return number;

  std::string digits = number_text(std::abs(number));
  // For 1.0005 and 3 places the point is at 1 and the digits become "10005". Four are kept,
  // "1000", and the 5 behind them raises that to 1001; reading "1001e-3" gives 1.001.
  const std::size_t point = digits.find('.');
  if (point == std::string::npos) return number;
  digits.erase(point, 1);
  const std::size_t kept = point + static_cast<std::size_t>(places);
  if (digits.size() <= kept) return number;

  // With digits to spare behind them, the kept ones are fewer than a double's seventeen.
  const std::uint64_t scaled =
      parse<std::uint64_t>(digits.substr(0, kept)).value() + (digits[kept] >= '5' ? 1 : 0);
  // Returns before the sign is copied back, so -0.0004 at 3 places gives 0 and not -0.
  if (scaled == 0) return 0;
  const auto rounded = parse<double>(concat(std::to_string(scaled), "e-", std::to_string(places)));
  return std::copysign(rounded.value(), number);
}

}  // namespace runtime
