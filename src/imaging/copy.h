// Plain copies between images of 8, 24 and 32 bits: scaled by nearest neighbour and mirrored, never blended.
#pragma once

#include "imaging/fixed_box.h"
#include "imaging/image.h"

namespace orvin {

/// Fills `box` of the destination with `area` of the source, inside `clip`. Alpha is copied where both have it, and a
/// source without any is opaque. Pixels that would come from outside the source are left alone. False when nothing is
/// drawn because `area` or the clipped box is empty or a depth does not fit.
bool copyareaclip(raster& destination, const fixed_box& box, const raster& source, const rect& area, const rect& clip);

/// The same, clipped only by the destination.
inline bool copyarea(raster& destination, const fixed_box& box, const raster& source, const rect& area) {
  return copyareaclip(destination, box, source, area, imagerect(destination));
}

/// The same into whole pixels.
inline bool copyarea(raster& destination, const rect& box, const raster& source, const rect& area) {
  return copyarea(destination, fixed_box::of(box), source, area);
}

/// A copy of the pixels and the information at another depth.
[[nodiscard]] inline tbasicimage image_at_depth(const raster& source, int bits) {
  tbasicimage copy = imagenew(bits, source.width(), source.height());
  copyarea(copy, imagerect(copy), source, imagerect(source));
  copyanimationinfo(copy, source);
  return copy;
}

/// Copies the top-left `size` pixels between two images of one depth. False when either is smaller than that.
bool copyimagerows(raster& destination, const raster& source, extent size);

/// Cuts an image down to `area`, which must lie inside it, and keeps its information.
[[nodiscard]] bool crop_image(raster& image, const rect& area);

/// Turns an image of 8, 24 or 32 bits over where it is.
void reflect_image(raster& image, reflection ways);

}  // namespace orvin
