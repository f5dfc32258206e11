/*
 * Asks Qt for the kernel, the processor and the primary screen, and packs the answers into one
 * value. The two helpers sort Qt's strings into enums, and getenvironment decides whether there is
 * an answer at all.
 */
#include "runtime/widgets/environment.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSysInfo>
#include <QVersionNumber>

#include <algorithm>

namespace runtime {
namespace {

processor_class this_processor() {
  // Qt calls every 32-bit x86 "i386", and runs on none that is older than the Pentium.
  const QString architecture = QSysInfo::currentCpuArchitecture();
  return architecture == "x86_64" || architecture == "i386" ? processor_class::pentium
                                                            : processor_class::other;
}

os_kind this_os() {
  const QString kernel = QSysInfo::kernelType();
  if (kernel == "winnt") return os_kind::windows_nt;
  return kernel == "darwin" ? os_kind::macintosh : os_kind::other;
}

}  // namespace

std::optional<environment> getenvironment() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const auto kernel = QVersionNumber::fromString(QSysInfo::kernelVersion());
  // There is no primary screen when none is connected, and the version is null when its text
  // doesn't begin with a number.
  if (screen == nullptr || kernel.isNull()) return std::nullopt;
  // Qt's size is scaled: 1280 × 720 at a ratio of 1.5 makes 1920 × 1080.
  const QSize pixels = screen->size() * screen->devicePixelRatio();
  // A depth of 32 counts as 24 and gives 16777216 colours; 32 itself would shift past the end of
  // an int.
  return environment{
      .processor = this_processor(),
      .os = this_os(),
      .os_major_version = static_cast<std::int16_t>(kernel.majorVersion()),
      .screen_colors = 1 << std::min(screen->depth(), 24),  // further bits are transparency
      .screen_width = pixels.width(),
      .screen_height = pixels.height(),
  };
}

}  // namespace runtime
