/*
 * Turns the settings store into typed preferences and back. Links and conversion numbers go
 * through their tables, which reading and writing share, so a new row is handled in both
 * directions. Reading brings numbers into range, so a settings file edited by hand cannot yield an
 * unknown style.
 */
#include "app/preferences.h"

#include <algorithm>

#include "core/containers/tvars8.h"

namespace orvin {
namespace {

// The conversion's keys and the links' are in their tables.
constexpr std::string_view screen_style_key = "screenstyle";
constexpr std::string_view screen_color_key = "screencolor";
constexpr std::string_view fit_key = "fit";

render_settings read_conversion(const tvars8& store) {
  constexpr render_settings first_start;
  // One bit for each option: three options would give (1 << 3) - 1 = 7. Bits above these are
  // dropped when read.
  constexpr int every_option = (1 << render_settings::option_count) - 1;
  render_settings settings = first_start;
  for (const conversion_number& number : conversion_numbers) {
    // A missing key gives the default. A stored -5 becomes 0, and a number above `largest` becomes
    // `largest`.
    number.set(settings, std::clamp(store.getintdef(number.key, number.get(first_start)), 0, number.largest));
  }
  settings.options = store.getint(conversion_options_key) & every_option;
  return settings;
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
  // The fields start at their defaults, so a missing key leaves its link as on a first start.
  for (const optional_link& link : optional_links) links.*link.shown = store.getbooldef(link.key, links.*link.shown);
  return links;
}

}  // namespace

screen_style screen_style_of(int number) {
  // Relies on `custom` being the last style, so a style added after it would be out of reach.
  return static_cast<screen_style>(std::clamp(number, 0, static_cast<int>(screen_style::custom)));
}

preferences read_preferences(const tvars8& store) {
  return {.links = read_links(store), .screen = read_screen(store), .conversion = read_conversion(store)};
}

void write_preferences(tvars8& store, const preferences& chosen) {
  // Clearing first removes keys that are no longer in use.
  store.clear();
  for (const optional_link& link : optional_links) store.setbool(link.key, chosen.links.*link.shown);
  store.setint(screen_style_key, static_cast<int>(chosen.screen.screenstyle));
  store.setint(screen_color_key, chosen.screen.customcolor);
  for (const conversion_number& number : conversion_numbers) store.setint(number.key, number.get(chosen.conversion));
  store.setint(conversion_options_key, chosen.conversion.options);
  store.setbool(fit_key, chosen.screen.fit);
}

}  // namespace orvin
