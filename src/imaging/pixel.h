// The pixel types of an image and the conversions between them.
#pragma once

#include <algorithm>
#include <cstdint>

#include "core/color.h"
#include "core/numbers.h"

namespace orvin {

/// A grey level, a mask value or an alpha value.
using pixel8 = std::uint8_t;

/// Five bits a channel, red in the lowest five.
using pixel16 = std::uint16_t;

using pixel24 = bgr_pixel;

/// The colour is not multiplied by the alpha.
struct pixel32 {
  std::uint8_t blue = 0;
  std::uint8_t green = 0;
  std::uint8_t red = 0;
  std::uint8_t alpha = 0;

  friend constexpr bool operator==(pixel32, pixel32) = default;
};

static_assert(sizeof(pixel24) == 3 && sizeof(pixel32) == 4, "pixels lie in a row without padding");

inline constexpr std::uint8_t alpha_transparent = 0;
inline constexpr std::uint8_t alpha_opaque = 255;

/// Any pixel as a 32-bit one: grey fills the three channels, and a pixel without alpha is opaque.
constexpr pixel32 to_pixel32(pixel8 grey) {
  return {grey, grey, grey, alpha_opaque};
}
constexpr pixel32 to_pixel32(pixel24 pixel) {
  return {pixel.blue, pixel.green, pixel.red, alpha_opaque};
}
constexpr pixel32 to_pixel32(pixel32 pixel) {
  return pixel;
}

/// Any pixel's colour without its alpha.
constexpr pixel24 to_pixel24(pixel8 grey) {
  return {grey, grey, grey};
}
constexpr pixel24 to_pixel24(pixel24 pixel) {
  return pixel;
}
constexpr pixel24 to_pixel24(pixel32 pixel) {
  return {pixel.blue, pixel.green, pixel.red};
}

/// The largest of red, green and blue, which is what an 8-bit image keeps of a colour.
constexpr std::uint8_t brightest_channel(pixel32 pixel) {
  return std::max(pixel.red, std::max(pixel.green, pixel.blue));
}

/// Writes as much of `value` as the target can hold.
constexpr void store_pixel(pixel8& target, pixel32 value) {
  target = brightest_channel(value);
}
constexpr void store_pixel(pixel24& target, pixel32 value) {
  target = to_pixel24(value);
}
constexpr void store_pixel(pixel32& target, pixel32 value) {
  target = value;
}
constexpr void store_pixel(pixel16& target, pixel32 value) {
  target = static_cast<pixel16>((value.red >> 3) | ((value.green >> 3) << 5) | ((value.blue >> 3) << 10));
}

/// The pixel of a colour value, whose top byte is ignored.
constexpr pixel32 pixel_from_color(colorvalue color, std::uint8_t alpha = alpha_opaque) {
  return {blue_of(color), green_of(color), red_of(color), alpha};
}

/// The colour value of any pixel, with a top byte of 0.
template <class pixel_type>
constexpr colorvalue color_from_pixel(pixel_type pixel) {
  const pixel24 color = to_pixel24(pixel);
  return rgbcolor(color.red, color.green, color.blue);
}

/// `over` laid on `under` with a coverage of 0..255, rounded down.
constexpr std::uint8_t blend_channel(int under, int over, int coverage) {
  return div255((255 - coverage) * under + coverage * over);
}

/// The same for all four channels.
constexpr pixel32 blend_pixels(pixel32 under, pixel32 over, int coverage) {
  return {blend_channel(under.blue, over.blue, coverage), blend_channel(under.green, over.green, coverage),
          blend_channel(under.red, over.red, coverage), blend_channel(under.alpha, over.alpha, coverage)};
}

/// `alpha` times `factor` / 255, except that what was visible at all stays so.
constexpr std::uint8_t scale_alpha(int alpha, int factor) {
  return alpha == 0 ? alpha_transparent : std::max<std::uint8_t>(div255(alpha * factor), 1);
}

}  // namespace orvin
