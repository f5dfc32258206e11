/*
 * Formats a clock reading as a date by rounding down to whole days; month and day get no leading
 * zero, as in "2024.3.5".
 */
#include "runtime/text/date_time.h"

#include "runtime/text/text.h"

namespace runtime {

std::string date_text(date_time time) {
  const std::chrono::year_month_day date{std::chrono::floor<std::chrono::days>(time)};
  return concat(std::to_string(static_cast<int>(date.year())), ".",
                std::to_string(static_cast<unsigned>(date.month())), ".",
                std::to_string(static_cast<unsigned>(date.day())));
}

}  // namespace runtime
