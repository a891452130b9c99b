#include "app/preferences.h"

#include <algorithm>

#include "core/tvars8.h"

namespace orvin {
namespace {

// The keys of the settings file, beside those of the optional links.
constexpr std::string_view quality_key = "quality";
constexpr std::string_view style_key = "trans";
constexpr std::string_view feather_key = "feather";
constexpr std::string_view opacity_key = "opacity";
constexpr std::string_view options_key = "options";
constexpr std::string_view screen_style_key = "screenstyle";
constexpr std::string_view screen_color_key = "screencolor";
constexpr std::string_view fit_key = "fit";

render_settings read_conversion(const tvars8& store) {
  constexpr render_settings first_start;
  constexpr int every_option = (1 << render_settings::option_count) - 1;
  const auto number = [&](std::string_view key, int fallback, int largest) {
    return std::clamp(store.getintdef(key, fallback), 0, largest);
  };
  return {
      .quality = number(quality_key, first_start.quality, render_settings::max_quality),
      .style = static_cast<transparency_style>(
          number(style_key, static_cast<int>(first_start.style), render_settings::style_count - 1)),
      .feather = number(feather_key, first_start.feather, render_settings::max_feather),
      .opacity = number(opacity_key, first_start.opacity, render_settings::max_opacity),
      .options = store.getint(options_key) & every_option,
  };
}

screen_settings read_screen(const tvars8& store) {
  constexpr screen_settings first_start;
  return {
      .screenstyle = screen_style_of(store.getint(screen_style_key)),
      .customcolor = store.getintdef(screen_color_key, first_start.customcolor) & white_color,
      .fit = store.getbooldef(fit_key, first_start.fit),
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
  store.setint(screen_style_key, static_cast<int>(chosen.screen.screenstyle));
  store.setint(screen_color_key, chosen.screen.customcolor);
  store.setint(quality_key, chosen.conversion.quality);
  store.setint(style_key, static_cast<int>(chosen.conversion.style));
  store.setint(feather_key, chosen.conversion.feather);
  store.setint(opacity_key, chosen.conversion.opacity);
  store.setint(options_key, chosen.conversion.options);
  store.setbool(fit_key, chosen.screen.fit);
}

}  // namespace orvin
