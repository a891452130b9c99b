// Turns a key colour into a transparency mask with a soft edge.
#pragma once

#include "imaging/image.h"
#include "imaging/key_color.h"

namespace orvin {

/// As a feather width without a key colour: the mask is the source's own alpha. With a key colour it counts as 0.
inline constexpr int feather_copies_alpha = -1;
inline constexpr int max_feather = 100;

struct feather_options {
  /// A colour or `first_pixel_key`. With `nocolor` the picture's outline is what fades.
  colorvalue key = nocolor;
  /// Pixels over which the mask rises; clamped to -1..100.
  int width = 0;
  /// With a key colour, the outline fades as well.
  bool border = false;
};

/// Writes 0 at key pixels, 255 far from them and an eased ramp between, into an 8-bit mask or the alpha of a 32-bit
/// one, which may be the source itself. A 24-bit target has no place for it and is left alone, as is any part of the
/// target beyond the source's size. False when the target is smaller or a depth is not 8, 24 or 32.
///
/// The time does not grow with the width, except along the edge itself.
[[nodiscard]] bool makefeathermaskborder(const raster& source, raster& mask, const feather_options& options);

}  // namespace orvin
