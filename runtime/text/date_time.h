#pragma once

#include <chrono>
#include <string>

namespace runtime {

// A reading of a wall clock, without a time zone.
using date_time = std::chrono::local_seconds;

// The date in the pattern "yyyy.m.d".
std::string date_text(date_time time);

}  // namespace runtime
