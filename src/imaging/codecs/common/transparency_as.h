#pragma once

#include "imaging/image.h"

namespace orvin {

/// What a reader does with the pixels that a GIF or an icon marks as transparent.
enum class transparency_as {
  white,  ///< paints them white, and the first pixel too so that it names the transparent colour
  alpha,  ///< gives them alpha 0; only in a 32-bit image
};

/// `mode`, unless the image has no alpha to keep transparency in.
[[nodiscard]] inline transparency_as possible_in(const raster& image, transparency_as mode) {
  return image.bits() == 32 ? mode : transparency_as::white;
}

}  // namespace orvin
