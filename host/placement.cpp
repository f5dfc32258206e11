/*
 * Keeps windows within the user's reach on one or several screens. Windows measure in runtime
 * units and Qt in pixels, so each function converts the area to pixels, decides there, and
 * converts back only what it changes.
 */
#include "host/placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace host {
namespace {

// The width of title bar that must show for the user to grab it.
constexpr int reachable_pixels = 40;

QRect pixels_of(const runtime::window& window) {
  const runtime::rectangle area = window.area();
  return {runtime::pixels_across(area.x), runtime::pixels_down(area.y),
          runtime::pixels_across(area.width), runtime::pixels_down(area.height)};
}

// The maximum matters for a window larger than the screen: 1200 pixels centred on 1000 would start
// near -100, and is moved to the screen's left edge. Its top left corner so stays visible.
void centre_on(const QScreen& screen, runtime::window& window) {
  const QRect room = screen.availableGeometry();
  QRect place = pixels_of(window);
  place.moveCenter(room.center());
  window.move(runtime::units_across(std::max(place.x(), room.x())),
              runtime::units_down(std::max(place.y(), room.y())));
}

}  // namespace

// Without a focused window of this application, the primary screen is used.
void centre_on_screen(runtime::window& window) {
  const QWindow* active = QGuiApplication::focusWindow();
  centre_on(active != nullptr ? *active->screen() : *QGuiApplication::primaryScreen(), window);
}

void bring_into_view(runtime::window& window) {
  QRect title_bar = pixels_of(window);
  title_bar.setHeight(runtime::pixels_down(runtime::frame_height));
  const bool reachable =
      std::ranges::any_of(QGuiApplication::screens(), [&](const QScreen* screen) {
        // Each screen is judged alone, so parts on two screens aren't added up. Of a title bar 300
        // pixels wide, 30 visible ones are too few; one only 25 wide must show whole.
        const QRect seen = title_bar & screen->availableGeometry();
        return seen.width() >= std::min(reachable_pixels, title_bar.width()) &&
               seen.height() >= title_bar.height() / 2;
      });
  if (!reachable) centre_on(*QGuiApplication::primaryScreen(), window);
}

// A side that fits is passed back in its own units, which spares it a rounding trip through
// pixels.
void shrink_to_desktop(runtime::window& window) {
  const QSize room = QGuiApplication::primaryScreen()->availableVirtualSize();
  const QSize size = pixels_of(window).size();
  window.set_size(
      size.width() > room.width() ? runtime::units_across(room.width()) : window.width(),
      size.height() > room.height() ? runtime::units_down(room.height()) : window.height());
}

}  // namespace host
