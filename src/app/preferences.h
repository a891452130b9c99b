// What the converter remembers from one run to the next.
#pragma once

#include <array>
#include <string_view>

#include "app/command_names.h"
#include "app/render.h"
#include "core/color.h"

namespace orvin {

class tvars8;

/// The colour behind the picture. The values are stored in the settings file.
enum class screen_style { standard, grey, light_grey, black, white, off_white, custom };

/// The style with that number, or with the nearest.
[[nodiscard]] screen_style screen_style_of(int number);

/// The colours of the styles grey, light grey and off white. Black and white are the plain ones.
inline constexpr colorvalue grey_screen_color = rgbcolor(60, 60, 60);
inline constexpr colorvalue light_grey_screen_color = rgbcolor(120, 120, 120);
inline constexpr colorvalue off_white_screen_color = rgbcolor(240, 240, 240);

struct screen_settings {
  screen_style screenstyle = screen_style::standard;
  colorvalue customcolor = grey_screen_color;
  bool fit = true;  ///< a picture that is larger than the display is shrunk

  friend bool operator==(const screen_settings&, const screen_settings&) = default;
};

/// Which of the toolbar links that can be hidden are shown.
struct link_settings {
  bool preview = true;
  bool open = true;
  bool saveas = true;
  bool save = false;
  bool copy = true;
  bool paste = true;

  friend bool operator==(const link_settings&, const link_settings&) = default;
};

struct optional_link {
  std::string_view command;
  std::string_view caption;
  /// Its key in the settings file, and also the command that shows or hides it.
  std::string_view key;
  bool link_settings::*shown;
};

/// In the order of the toolbar and of the settings file.
inline constexpr std::array<optional_link, 6> optional_links{{
    {command_names::preview, "Preview", command_names::show_preview, &link_settings::preview},
    {command_names::open, "Open", command_names::show_open, &link_settings::open},
    {command_names::saveas, "Save As", command_names::show_saveas, &link_settings::saveas},
    {command_names::save, "Save", command_names::show_save, &link_settings::save},
    {command_names::copy, "Copy", command_names::show_copy, &link_settings::copy},
    {command_names::paste, "Paste", command_names::show_paste, &link_settings::paste},
}};

/// A number of the conversion, under its key in the settings file and on the command line of the render tool. It is
/// read clamped to 0 .. `largest`.
struct conversion_number {
  std::string_view key;
  int largest;
  int (*get)(const render_settings& settings);
  void (*set)(render_settings& settings, int value);
};

inline constexpr std::array<conversion_number, 4> conversion_numbers{{
    {"quality", render_settings::max_quality, [](const render_settings& settings) { return settings.quality; },
     [](render_settings& settings, int value) { settings.quality = value; }},
    {"trans", render_settings::style_count - 1,
     [](const render_settings& settings) { return static_cast<int>(settings.style); },
     [](render_settings& settings, int value) { settings.style = static_cast<transparency_style>(value); }},
    {"feather", render_settings::max_feather, [](const render_settings& settings) { return settings.feather; },
     [](render_settings& settings, int value) { settings.feather = value; }},
    {"opacity", render_settings::max_opacity, [](const render_settings& settings) { return settings.opacity; },
     [](render_settings& settings, int value) { settings.opacity = value; }},
}};

/// The key of `render_settings::options`, which is a mask and not clamped.
inline constexpr std::string_view conversion_options_key = "options";

/// The defaults are those of a first start.
struct preferences {
  link_settings links;
  screen_settings screen;
  render_settings conversion;

  friend bool operator==(const preferences&, const preferences&) = default;
};

/// A missing key gives its default, and a value out of range the nearest within it.
[[nodiscard]] preferences read_preferences(const tvars8& store);

/// Leaves the store with these keys and no others.
void write_preferences(tvars8& store, const preferences& chosen);

}  // namespace orvin
