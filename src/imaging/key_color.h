// Key colours: the one colour of a picture that stands for transparency.
#pragma once

#include "imaging/image.h"

namespace orvin {

/// Wherever a key colour is asked for, this code means the colour of the image's top-left pixel.
inline constexpr colorvalue first_pixel_key = -1;

/// The colour that a code stands for, with a top byte of 0. White when the first pixel is asked of an image whose depth
/// is not 8, 24 or 32.
[[nodiscard]] colorvalue resolvekeycolor(const raster& image, colorvalue code);

/// The same, except that `nocolor` stays `nocolor`.
[[nodiscard]] inline colorvalue keycolorfromcode(const raster& image, colorvalue code) {
  return code == nocolor ? nocolor : resolvekeycolor(image, code);
}

/// The same as a pixel to compare with.
[[nodiscard]] inline pixel24 keycolorrgb(const raster& image, colorvalue code) {
  return colortobgr(resolvekeycolor(image, code));
}

/// Whether a pixel has the key colour. Alpha does not count, and grey is compared with the key's red.
constexpr bool matches_key(pixel8 pixel, pixel24 key) {
  return pixel == key.red;
}
constexpr bool matches_key(pixel24 pixel, pixel24 key) {
  return pixel == key;
}
constexpr bool matches_key(pixel32 pixel, pixel24 key) {
  return to_pixel24(pixel) == key;
}

/// Gives exactly the key colour to every pixel that is within `tolerance` of it on each channel; alpha is kept.
/// `nocolor` changes nothing. False for depths other than 8, 24 and 32.
[[nodiscard]] bool snapnearcolors(raster& image, colorvalue code, int tolerance);

}  // namespace orvin
