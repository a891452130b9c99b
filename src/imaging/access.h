// Single pixels and the cells of an animation strip. Loops over many pixels use the rows of `raster` instead.
#pragma once

#include "imaging/image.h"

namespace orvin {

/// The pixel at a position, opaque unless the image has alpha. All zero outside the image and for depths other than 8,
/// 24 and 32.
[[nodiscard]] pixel32 imagepixel32(const raster& image, point position);

/// The same without alpha.
[[nodiscard]] inline pixel24 imagepixelbgr(const raster& image, point position) {
  return to_pixel24(imagepixel32(image, position));
}

/// The same as a colour value.
[[nodiscard]] inline colorvalue imagepixel(const raster& image, point position) {
  return color_from_pixel(imagepixel32(image, position));
}

/// Stores what the image can hold of `value`. Does nothing outside the image.
void imagesetpixel(raster& image, point position, pixel32 value);

/// `area` with each edge held inside the image. Unlike an intersection, it always has a pixel.
[[nodiscard]] rect held_inside(const raster& image, const rect& area);

/// How the frames of a picture stand side by side.
struct cell_layout {
  int cells = 1;
  extent cell_size{1, 1};
  int delay = 1;  ///< milliseconds a cell, at least 1
  bool transparent = false;
};

[[nodiscard]] cell_layout imagecells(const raster& image);

/// Where a cell lies in the strip; `cell` is clamped to those there are.
[[nodiscard]] rect cellrect(const raster& image, int cell);

/// Cuts an animation strip down to its first frame.
[[nodiscard]] bool reducetofirstcell(raster& image);

}  // namespace orvin
