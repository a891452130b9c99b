#pragma once

#include "core/color.h"
#include "imaging/codecs/common/color_table.h"
#include "imaging/image.h"

// Brings a picture down to a palette, for the formats that need one.

namespace orvin {

/// The colours of `area` of a 32-bit picture, all opaque, at most `most_colors` (2..256) of them. Entry 0 is the key
/// colour, or that of the area's first pixel when there is none. While there are too many, channels are rounded down to
/// ever coarser steps, in the picture too; no other colour ever becomes the key.
[[nodiscard]] color_table collectpalettecore(raster& picture, const rect& area, colorvalue key, int most_colors);

/// The same for the whole picture.
[[nodiscard]] inline color_table collectpalette(raster& picture, colorvalue key, int most_colors) {
  return collectpalettecore(picture, imagerect(picture), key, most_colors);
}

}  // namespace orvin
