// The soften filter: each pixel becomes the average of a cross of radius 2 around it.
#pragma once

#include "imaging/image.h"
#include "imaging/key_color.h"

namespace orvin {

struct soften_options {
  /// Samples beyond one edge come from the opposite one.
  bool wrap = false;
  /// How much of the average is taken, 0..255.
  int strength = 255;
  /// Pixels of this colour, like those with an alpha of 0, neither change nor count, and no other pixel ends up with
  /// it.
  colorvalue key = nocolor;
};

/// Works in place in reading order, so a pixel sees the softened values above it and to its left. `area` is clamped
/// into the image. False for depths other than 8, 24 and 32.
bool softenimagerect(raster& image, const rect& area, const soften_options& options = {});

inline bool softenimage(raster& image, const soften_options& options = {}) {
  return softenimagerect(image, imagerect(image), options);
}

}  // namespace orvin
