/*
 * Converts colours to and from text and derives contrasting or shaded ones. Reading takes names
 * from a table or hex digits through `read_channels`, and falls back to the caller's colour when
 * neither fits. The derived colours judge brightness by the strongest channel.
 */
#include "core/color.h"

#include <cstdlib>
#include <optional>
#include <span>

#include "core/numbers.h"
#include "core/text/text.h"

namespace orvin {
namespace {

struct named_color {
  std::string_view name;
  colorvalue color;
};

// These are the names that `colorfromtext` knows. "none" is a match like the others, so it gives
// `nocolor` and not the fallback.
constexpr named_color basic_colors[] = {
    {"red", rgbcolor(255, 0, 0)},
    {"green", rgbcolor(0, 255, 0)},
    {"blue", rgbcolor(0, 0, 255)},
    {"black", black_color},
    {"white", white_color},
    {"yellow", rgbcolor(255, 255, 0)},
    {"orange", rgbcolor(255, 128, 0)},
    {"none", nocolor},
};

constexpr colorvalue pastel_grey = rgbcolor(230, 230, 230);

// The same names stand for paler colours here, so the two tables cannot be merged.
constexpr named_color pastel_colors[] = {
    {"yellow", rgbcolor(255, 255, 190)},
    {"green", rgbcolor(220, 255, 220)},
    {"blue", rgbcolor(220, 255, 255)},
    {"red", rgbcolor(255, 220, 220)},
    {"pink", rgbcolor(255, 226, 235)},
    {"orange", rgbcolor(255, 231, 190)},
    {"grey", pastel_grey},
    {"purple", rgbcolor(245, 230, 250)},
    {"white", rgbcolor(255, 255, 250)},
};

std::optional<colorvalue> color_named(std::span<const named_color> table, std::string_view name) {
  for (const named_color& entry : table) {
    if (sametextnocase(entry.name, name)) return entry.color;
  }
  return std::nullopt;
}

colorvalue shifted(colorvalue color, int step) {
  // Each channel stops at 0 or 255 by itself, so the hue can drift: 250, 100, 0 shifted by 20
  // gives 255, 120, 20.
  const auto shift = [step](int channel) { return clamp_byte(sumints({channel, step})); };
  return rgbacolor(shift(red_of(color)), shift(green_of(color)), shift(blue_of(color)), opacity_of(color));
}

std::string hex_byte(std::uint8_t byte) {
  constexpr std::string_view digits = "0123456789ABCDEF";
  return {digits[byte >> 4], digits[byte & 0x0F]};
}

std::string hex_rgb(colorvalue color) {
  return hex_byte(red_of(color)) + hex_byte(green_of(color)) + hex_byte(blue_of(color));
}

/// Reads that many channels, red first: of two digits each where there are enough, else of one, which is doubled.
std::optional<colorvalue> read_channels(std::string_view digits, std::size_t channel_count) {
  if (digits.size() < channel_count) return std::nullopt;

  // With three channels, "F80" is read singly as FF, 88, 00, and "FF8000" in pairs. Four or five
  // digits are also read singly, and the ones left over are ignored.
  const std::size_t width = digits.size() >= 2 * channel_count ? 2 : 1;
  colorvalue color = 0;
  for (std::size_t channel = 0; channel < channel_count; ++channel) {
    const std::string_view field = digits.substr(channel * width, width);
    // Red ends up in the lowest byte. A field of one digit has the same front and back, which
    // doubles it.
    color |= (hexdigitvalue(field.front()) << 4 | hexdigitvalue(field.back())) << (8 * channel);
  }
  return color;
}

}  // namespace

bool channelsdiffer(std::uint8_t first, std::uint8_t second, int threshold) {
  // A negative threshold stands for the default one, and a difference equal to the threshold is
  // enough.
  return std::abs(first - second) >= (threshold < 0 ? default_contrast : threshold);
}

bool colorscontrast(colorvalue first, colorvalue second, int threshold) {
  // One differing channel suffices; opacity plays no part.
  return channelsdiffer(red_of(first), red_of(second), threshold) ||
         channelsdiffer(green_of(first), green_of(second), threshold) ||
         channelsdiffer(blue_of(first), blue_of(second), threshold);
}

colorvalue contrastcolor(colorvalue color, colorvalue background, int threshold) {
  return colorscontrast(color, background, threshold) ? color : invertcoloropt(color, true);
}

colorvalue invertcoloropt(colorvalue color, bool whiten_mid_tones) {
  constexpr int mid_tone = 128;
  constexpr int mid_tone_spread = 28;
  // Judged by the strongest channel, around 128 with a spread of 28. White is used there because a
  // mid tone inverted would remain close to the middle.
  return whiten_mid_tones && isnear(maxchannel(color), mid_tone, mid_tone_spread) ? white_color : invertcolor(color);
}

colorvalue shadecolor(colorvalue color, int step) {
  const colorvalue shaded = shifted(color, step);
  // A shift cut short by the channel limits may not show. With a strongest channel of 250, a step
  // of 20 reaches only 255, and 5 is less than half the step, so the colour is darkened to 230
  // instead.
  const bool shows = !isnear(maxchannel(shaded), maxchannel(color), absint(step) / 2);
  // Negated in 64 bits, since the lowest int has no positive counterpart.
  return shows ? shaded : shifted(color, saturate_int(-std::int64_t{step}));
}

colorvalue pastelcolor(std::string_view name) {
  return color_named(pastel_colors, name).value_or(pastel_grey);
}

int hexdigitvalue(char digit) {
  if (is_digit(digit)) return digit - '0';
  const char letter = to_lower(digit);
  // Any other character counts as 0, so malformed digits do not make the reading fail.
  return letter >= 'a' && letter <= 'f' ? letter - 'a' + 10 : 0;
}

std::string colortohex(colorvalue color) {
  return '#' + hex_rgb(color);
}

std::string colortohexa(colorvalue color, hex_prefix prefix) {
  return textif("#", prefix == hex_prefix::hash) + hex_rgb(color) + hex_byte(opacity_of(color));
}

colorvalue colorfromtext(std::string_view text, colorvalue fallback) {
  constexpr std::size_t channel_count = 3;
  if (text.starts_with('#')) return read_channels(text.substr(1), channel_count).value_or(fallback);
  // Without "#" only names are looked up; bare hex digits give the fallback.
  return color_named(basic_colors, text).value_or(fallback);
}

colorvalue colorafromtext(std::string_view text, colorvalue fallback) {
  constexpr std::size_t channel_count = 4;
  // In a text with no character to spare, the "#" is read as a digit.
  if (text.starts_with('#') && text.size() > channel_count) text.remove_prefix(1);
  return read_channels(text, channel_count).value_or(fallback);
}

}  // namespace orvin
