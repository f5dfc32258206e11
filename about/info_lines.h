#pragma once

// The texts of the about window's information labels.

#include <string>
#include <string_view>

#include "runtime/text/date_time.h"
#include "runtime/widgets/environment.h"

namespace about {

std::string_view processor_line(runtime::processor_class processor);
std::string_view os_line(runtime::os_kind os);
std::string os_version_line(runtime::os_kind os, int major_version);
std::string clock_line(runtime::date_time time);

}  // namespace about
