#include "app/preferences.h"

#include <algorithm>

#include "core/tvars8.h"

namespace orvin {
namespace {

render_settings read_conversion(const tvars8& store) {
  constexpr render_settings first_start;
  constexpr int every_option = (1 << render_settings::option_count) - 1;
  const auto number = [&](std::string_view key, int fallback, int largest) {
    return std::clamp(store.getintdef(key, fallback), 0, largest);
  };
  return {
      .quality = number("quality", first_start.quality, render_settings::max_quality),
      .style = static_cast<transparency_style>(number("trans", 0, render_settings::style_count - 1)),
      .feather = number("feather", first_start.feather, render_settings::max_feather),
      .opacity = number("opacity", first_start.opacity, render_settings::max_opacity),
      .options = store.getint("options") & every_option,
  };
}

screen_settings read_screen(const tvars8& store) {
  constexpr screen_settings first_start;
  return {
      .screenstyle = screen_style_of(store.getint("screenstyle")),
      .customcolor = store.getintdef("screencolor", first_start.customcolor) & white_color,
      .fit = store.getbooldef("fit", first_start.fit),
  };
}

link_settings read_links(const tvars8& store) {
  link_settings links;
  for (const optional_link& link : optional_links) links.*link.shown = store.getbooldef(link.key, links.*link.shown);
  return links;
}

}  // namespace

screen_style screen_style_of(int number) {
  return static_cast<screen_style>(std::clamp(number, 0, static_cast<int>(screen_style::custom)));
}

preferences read_preferences(const tvars8& store) {
  return {.links = read_links(store), .screen = read_screen(store), .conversion = read_conversion(store)};
}

void write_preferences(tvars8& store, const preferences& chosen) {
  store.clear();
  for (const optional_link& link : optional_links) store.setbool(link.key, chosen.links.*link.shown);
  store.setint("screenstyle", static_cast<int>(chosen.screen.screenstyle));
  store.setint("screencolor", chosen.screen.customcolor);
  store.setint("quality", chosen.conversion.quality);
  store.setint("trans", static_cast<int>(chosen.conversion.style));
  store.setint("feather", chosen.conversion.feather);
  store.setint("opacity", chosen.conversion.opacity);
  store.setint("options", chosen.conversion.options);
  store.setbool("fit", chosen.screen.fit);
}

}  // namespace orvin
