#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

namespace orvin {

/// A colour: red in the low byte, then green, then blue (0x00BBGGRR). The top byte is an opacity only where an
/// operation says so.
using colorvalue = std::int32_t;

/// Stands for "no colour" wherever a colour is stored or passed. It is never painted.
inline constexpr colorvalue nocolor = 0x1FFFFFFF;

/// A pixel as it lies in a row of a 24-bit image.
struct bgr_pixel {
  std::uint8_t blue = 0;
  std::uint8_t green = 0;
  std::uint8_t red = 0;

  friend constexpr bool operator==(const bgr_pixel&, const bgr_pixel&) = default;
};

// Packing and channels

[[nodiscard]] constexpr std::uint8_t red_of(colorvalue color) {
  return static_cast<std::uint8_t>(color);
}
[[nodiscard]] constexpr std::uint8_t green_of(colorvalue color) {
  return static_cast<std::uint8_t>(color >> 8);
}
[[nodiscard]] constexpr std::uint8_t blue_of(colorvalue color) {
  return static_cast<std::uint8_t>(color >> 16);
}
[[nodiscard]] constexpr std::uint8_t opacity_of(colorvalue color) {
  return static_cast<std::uint8_t>(color >> 24);
}

[[nodiscard]] constexpr colorvalue rgbcolor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return red | green << 8 | blue << 16;
}

[[nodiscard]] constexpr colorvalue rgbacolor(std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                                             std::uint8_t opacity) {
  return rgbcolor(red, green, blue) | opacity << 24;
}

inline constexpr colorvalue black_color = rgbcolor(0, 0, 0);
inline constexpr colorvalue white_color = rgbcolor(255, 255, 255);

/// Exchanges red and blue and drops the top byte: turns a colour into a 24-bit pixel word, and back.
[[nodiscard]] constexpr colorvalue swaprb(colorvalue color) {
  return rgbcolor(blue_of(color), green_of(color), red_of(color));
}

/// The pixel word 0xAARRGGBB of a 32-bit image.
[[nodiscard]] constexpr std::uint32_t colortobgra(colorvalue color, std::uint8_t opacity) {
  return static_cast<std::uint32_t>(swaprb(color) | opacity << 24);
}

[[nodiscard]] constexpr bgr_pixel colortobgr(colorvalue color) {
  return {blue_of(color), green_of(color), red_of(color)};
}

[[nodiscard]] constexpr std::uint8_t maxpixelchannel(bgr_pixel pixel) {
  return std::max({pixel.blue, pixel.green, pixel.red});
}

[[nodiscard]] constexpr std::uint8_t maxchannel(colorvalue color) {
  return maxpixelchannel(colortobgr(color));
}

/// The mean of red, green and blue.
[[nodiscard]] constexpr std::uint8_t greylevel(colorvalue color) {
  return static_cast<std::uint8_t>((red_of(color) + green_of(color) + blue_of(color)) / 3);
}

// Mixing, contrast and inversion

/// `percent` (held within 0..100) of the first colour and the rest of the second, with the first one's top byte.
[[nodiscard]] constexpr colorvalue blendcolor(int percent, colorvalue first, colorvalue second) {
  const int share = std::clamp(percent, 0, 100);
  const auto blend = [share](int from_first, int from_second) {
    return static_cast<std::uint8_t>((share * from_first + (100 - share) * from_second) / 100);
  };
  return rgbacolor(blend(red_of(first), red_of(second)), blend(green_of(first), green_of(second)),
                   blend(blue_of(first), blue_of(second)), opacity_of(first));
}

/// Goes `percent` of the way from one colour to another, whose top byte it takes.
[[nodiscard]] constexpr colorvalue mixcolor(colorvalue from, colorvalue to, int percent) {
  return blendcolor(percent, to, from);
}

/// The threshold that a negative one stands for in the contrast tests.
inline constexpr int default_contrast = 30;

/// Whether two channel values lie at least `threshold` apart.
[[nodiscard]] bool channelsdiffer(std::uint8_t first, std::uint8_t second, int threshold = default_contrast);

/// Whether red, green or blue lie at least `threshold` apart.
[[nodiscard]] bool colorscontrast(colorvalue first, colorvalue second, int threshold = default_contrast);

/// `color` when it stands out against `background`, else its visible inverse.
[[nodiscard]] colorvalue contrastcolor(colorvalue color, colorvalue background, int threshold = default_contrast);

/// Inverts red, green and blue, and keeps the top byte.
[[nodiscard]] constexpr colorvalue invertcolor(colorvalue color) {
  return color ^ white_color;
}

/// As `invertcolor`, but on request a mid tone, whose inverse would look much the same, becomes white.
[[nodiscard]] colorvalue invertcoloropt(colorvalue color, bool whiten_mid_tones);

/// Adds `step` to every channel; subtracts it instead when the colour is too near white or black for that to show.
[[nodiscard]] colorvalue shadecolor(colorvalue color, int step);

/// A light tint of a named colour; light grey for an unknown name.
[[nodiscard]] colorvalue pastelcolor(std::string_view name);

// Text forms

/// The value of a hexadecimal digit; 0 for any other character.
[[nodiscard]] int hexdigitvalue(char digit);

/// "#RRGGBB".
[[nodiscard]] std::string colortohex(colorvalue color);

enum class hex_prefix { none, hash };

/// "RRGGBBAA", where AA is the opacity.
[[nodiscard]] std::string colortohexa(colorvalue color, hex_prefix prefix);

/// Reads "#RGB", "#RRGGBB", the name of a basic colour, or "none", in any letter case.
[[nodiscard]] colorvalue colorfromtext(std::string_view text, colorvalue fallback);

/// Reads "RGBA" or "RRGGBBAA", with or without a "#" in front.
[[nodiscard]] colorvalue colorafromtext(std::string_view text, colorvalue fallback);

}  // namespace orvin
