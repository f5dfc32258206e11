/*
 * Checks the wording of the clock line and of the system version line, which can be had without
 * opening a window.
 */
#include "about/info_lines.h"

#include <gtest/gtest.h>

#include <utility>

namespace about {
namespace {

using namespace std::chrono_literals;
using runtime::os_kind;

TEST(InfoLinesTest, ClockHasTwelveHoursWithZeroAfterMidnight) {
  // The times are added to this Sunday, so 24 hours lead to Monday the 27th, and 7 days less a
  // second to Saturday, 1 August, across the end of the month.
  const std::chrono::local_days sunday{2015y / 7 / 26};
  const std::pair<std::chrono::seconds, const char*> cases[] = {
      {30min, "SQL时间:2015.7.26 星期日 0:30:00 上午"},
      {12h - 1s, "SQL时间:2015.7.26 星期日 11:59:59 上午"},
      {12h, "SQL时间:2015.7.26 星期日 12:00:00 下午"},
      {24h + 15h + 5min + 9s, "SQL时间:2015.7.27 星期一 3:05:09 下午"},
      {7 * 24h - 1s, "SQL时间:2015.8.1 星期六 11:59:59 下午"},
  };
  for (const auto& [time, line] : cases) EXPECT_EQ(clock_line(sunday + time), line);
}

TEST(InfoLinesTest, OnlyWindowsHasNamedVersions) {
  EXPECT_EQ(os_version_line(os_kind::windows, 4), "版本号：NT34.x或Win'95");
  EXPECT_EQ(os_version_line(os_kind::windows_nt, 5), "版本号：Win 2000或Win XP");
  EXPECT_EQ(os_version_line(os_kind::windows_nt, 10), "版本号：未知(内部版本号为10)");
  // Version 5 has a name under windows_nt but not here, so the kind decides along with the number.
  EXPECT_EQ(os_version_line(os_kind::other, 5), "版本号：未知(内部版本号为5)");
}

}  // namespace
}  // namespace about
