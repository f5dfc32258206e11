/*
 * One table of hotspots drives both the form definition, which gets a text object for each entry,
 * and the mouse handlers, which find those objects again by name. The handlers keep references to
 * the grid and the host, so both must live as long as the handlers can be called.
 */
#include "about/banner.h"

#include <algorithm>
#include <iterator>

namespace about {
namespace {

constexpr unsigned char banner_png[] = {
#include "banner.png.inc"
};

struct hotspot {
  std::string_view name;
  runtime::rectangle area;
  std::string_view link;
};

// The links are build settings.
constexpr hotspot hotspots[] = {
    {"copyright_1", {128, 240, 1051, 64}, QUORVANE_MAIL_LINK},
    {"copyright_2", {128, 316, 1051, 64}, QUORVANE_WEB_LINK},
};

const hotspot* under_pointer(const runtime::form_grid& banner) {
  const runtime::point pointer{banner.pointerx(), banner.pointery()};
  // The area comes from the grid's object of that name, not from the table, so only a grid built
  // on `d_about` fits.
  const auto* found = std::ranges::find_if(hotspots, [&](const hotspot& spot) {
    return banner.object(spot.name).area.contains(pointer);
  });
  return found != std::end(hotspots) ? found : nullptr;
}

}  // namespace

runtime::form_definition d_about() {
  runtime::form_definition definition{.png = banner_png, .texts = {}};
  for (const auto& spot : hotspots) {
    definition.texts.push_back({.name = spot.name,
                                .area = spot.area,
                                .text = " ",
                                .font = {.points = 12},
                                .color = runtime::rgb(0, 0, 128),
                                .pointer = runtime::pointer::hand});
  }
  return definition;
}

void connect_hotspots(runtime::form_grid& banner, host_services& host) {
  banner.mousemove = [&banner] {
    const hotspot* hit = under_pointer(banner);
    // Colouring every hotspot on each move turns the one that the pointer has left black again.
    for (const auto& spot : hotspots) {
      banner.set_color(spot.name, &spot == hit ? runtime::rgb(255, 0, 255) : runtime::black);
    }
  };
  banner.clicked = [&banner, &host] {
    if (const hotspot* hit = under_pointer(banner)) {
      host.gu_funs().uf_shellexecute("open", hit->link);
    }
  };
}

}  // namespace about
