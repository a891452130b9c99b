// Fills for images of 8, 16, 24 and 32 bits; other depths fail. Filled pixels are opaque, and `nocolor` draws nothing.
#pragma once

#include "imaging/image.h"

namespace orvin {

/// A vertical gradient over the part of `area` that lies in the image. Its last row has exactly the bottom colour. When
/// only one colour is given, it serves for both.
bool imagefillgradient(raster& image, const rect& area, colorvalue top, colorvalue bottom);

inline bool imagefillrect(raster& image, const rect& area, colorvalue color) {
  return imagefillgradient(image, area, color, color);
}

inline bool imagefill(raster& image, colorvalue color) {
  return imagefillrect(image, imagerect(image), color);
}

}  // namespace orvin
