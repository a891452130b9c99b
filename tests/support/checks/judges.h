#pragma once

#include <optional>
#include <vector>

#include "core/containers/bytes.h"
#include "core/containers/tstr8.h"
#include "imaging/image.h"

// Established libraries, to judge what our codecs read and write. They give 32-bit images, and nothing for a file that
// they refuse.

namespace orvin {

/// The stored samples, without gamma correction. Checksums are checked.
[[nodiscard]] std::optional<tbasicimage> libpng_read(byte_view file);

/// An image of 8, 24 or 32 bits as grey, RGB or RGBA.
[[nodiscard]] tstr8 libpng_write(const raster& image);

struct giflib_frame {
  point corner;
  tbasicimage pixels;  ///< at the frame's own size; the transparent index has alpha 0
  int delay = 0;       ///< hundredths of a second
};

struct giflib_animation {
  extent screen;
  std::vector<giflib_frame> frames;
};

[[nodiscard]] std::optional<giflib_animation> giflib_read(byte_view file);

/// For sound files in colour or grey only: libjpeg ends the program at an error.
[[nodiscard]] tbasicimage libjpeg_read(byte_view file);

}  // namespace orvin
