/*
 * Pins down how numbers are written, parsed and rounded, and which text converts between UTF-8 and
 * GBK.
 */
#include <gtest/gtest.h>

#include <limits>
#include <utility>

#include "runtime/text/gbk.h"
#include "runtime/text/number.h"

namespace runtime {
namespace {

TEST(NumberTest, TextIsAPlainDecimal) {
  const std::pair<double, const char*> cases[] = {
      {12.5, "12.5"}, {1e7, "10000000"}, {0.0001, "0.0001"}, {-3, "-3"}, {-0.0, "0"},
  };
  for (const auto& [number, text] : cases) EXPECT_EQ(number_text(number), text);
  // The most negative and the smallest positive double must survive the way to text and back.
  for (const double extreme :
       {std::numeric_limits<double>::lowest(), std::numeric_limits<double>::denorm_min()}) {
    EXPECT_EQ(parse_number(number_text(extreme)), extreme);
  }
}

TEST(NumberTest, HalvesRoundAwayFromZeroAsTheyReadInDecimal) {
  // The double nearest to 1.0005 lies just below it, so rounding its binary value would give 1 and
  // not 1.001. Scaling 1.5e308 by 1000 would overflow, yet it has to come back unchanged.
  const std::pair<double, double> cases[] = {
      {1.0005, 1.001},     {-1.0005, -1.001}, {1.00049999, 1},    {2 * 0.3333333, 0.667},
      {0.0004, 0},         {0.0005, 0.001},   {0.9995, 1},        {9999999.9994, 9999999.999},
      {9999999.9996, 1e7}, {1e-300, 0},       {1.5e308, 1.5e308}, {0.1 + 0.2, 0.3},
  };
  for (const auto& [number, rounded] : cases)
    EXPECT_EQ(round_decimal(number, 3), rounded) << number;
}

TEST(GbkTest, RefusesWhatItCannotCarry) {
  EXPECT_EQ(to_gbk("钙■"), "\xB8\xC6\xA1\xF6");
  // The micro sign (unlike the Greek mu), an emoji, a tag that iconv would drop, broken UTF-8.
  for (const char* text : {"\u00B5g", "\U0001F416", "a\U000E0041", "\xE9\x92"}) {
    EXPECT_EQ(to_gbk(text), std::nullopt) << text;
  }
  EXPECT_EQ(to_gbk_lossy("\u00B5g钙"), "?g\xB8\xC6");
  // A lead byte alone, a lead byte with a second byte below the valid range, and a byte that
  // cannot lead.
  for (const char* bytes : {"\xB8", "\xB8\x20", "\xFF\xFE"})
    EXPECT_EQ(from_gbk(bytes), std::nullopt);
}

}  // namespace
}  // namespace runtime
