/*
 * Turns plain values into label texts without keeping any state. The functions that return views
 * return literals, so their results stay valid; the others build a new string.
 */
#include "about/info_lines.h"

#include <array>
#include <chrono>

#include "runtime/text/text.h"

namespace about {
namespace {

using runtime::concat;
using runtime::os_kind;
using runtime::processor_class;

constexpr std::array<std::string_view, 7> weekdays = {
    " 星期日 ", " 星期一 ", " 星期二 ", " 星期三 ", " 星期四 ", " 星期五 ", " 星期六 ",
};

bool is_windows(os_kind os) { return os == os_kind::windows || os == os_kind::windows_nt; }

std::string two_digits(long number) {
  return concat(number < 10 ? "0" : "", std::to_string(number));
}

}  // namespace

std::string_view processor_line(processor_class processor) {
  switch (processor) {
    case processor_class::i286:
      return "CPU: 80286";
    case processor_class::i386:
      return "CPU: 80386";
    case processor_class::i486:
      return "CPU: 80486";
    case processor_class::pentium:
      return "CPU: Pentium";
    // Any processor class without a case of its own gets the text for an unknown one.
    default:
      return "CPU: 未知";
  }
}

std::string_view os_line(os_kind os) {
  if (is_windows(os)) return "操作系统: MS-Windows";
  return os == os_kind::macintosh ? "操作系统: Macintosh" : "操作系统: 未知";
}

std::string os_version_line(os_kind os, int major_version) {
  // Other systems have versions 3 to 5 too.
  if (is_windows(os)) {
    if (major_version == 3) return "版本号：NT3.x或Win'32";
    if (major_version == 4) return "版本号：NT34.x或Win'95";
    if (major_version == 5) return "版本号：Win 2000或Win XP";
  }
  // Windows outside versions 3 to 5 ends here as well: major version 6 gives "未知(内部版本号为6)".
  return concat("版本号：未知(内部版本号为", std::to_string(major_version), ")");
}

// 13:05:09 becomes "1:05:09 下午": the hour has no leading zero, while minutes and seconds are
// padded.
std::string clock_line(runtime::date_time time) {
  // Midnight of the same day gives both the weekday and, by subtraction, the time of day.
  // `c_encoding` counts from Sunday as 0, which is the order of `weekdays`.
  const auto day = std::chrono::floor<std::chrono::days>(time);
  const std::chrono::hh_mm_ss clock(time - day);
  const long hour = clock.hours().count();
  // The hour after midnight is 0, and the hour after noon is 12.
  return concat(
      "SQL时间:", runtime::date_text(time), weekdays.at(std::chrono::weekday(day).c_encoding()),
      std::to_string(hour > 12 ? hour - 12 : hour), ":", two_digits(clock.minutes().count()), ":",
      two_digits(clock.seconds().count()), hour >= 12 ? " 下午" : " 上午");
}

}  // namespace about
