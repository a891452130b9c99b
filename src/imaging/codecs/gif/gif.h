#pragma once

#include "core/color.h"
#include "core/containers/bytes.h"
#include "core/containers/tstr8.h"
#include "core/status.h"
#include "imaging/codecs/common/transparency_as.h"
#include "imaging/image.h"

// GIF87a and GIF89a, still or animated. In an image, pure white stands for a GIF's transparent pixels, so white that
// is meant to be seen is kept as (254, 254, 254).

namespace orvin {

/// Decodes every frame into one cell of a strip. The delay is the average of the frames' delays.
status gifread(raster& image, byte_view bytes, transparency_as mode = transparency_as::white);

struct gif_write_options {
  /// The colour that becomes transparent. Without one, each cell of an image marked `transparent` gives the colour of
  /// its first pixel.
  colorvalue key = nocolor;
  bool local_tables = true;  ///< each cell of an animation gets a colour table of its own
  bool use_alpha = false;    ///< in a 32-bit image alpha 0 is transparent, and no key is used
};

/// Encodes every cell of an image of 8, 24 or 32 bits as one frame; several frames loop for ever.
result<tstr8> gifwrite(const raster& image, const gif_write_options& options = {});

/// Stores a colour that must not be taken for transparency.
constexpr void putrgbnowhite(pixel32& target, pixel32 color) {
  const bool white = color.red == 255 && color.green == 255 && color.blue == 255;
  target = white ? pixel32{254, 254, 254, color.alpha} : color;
}

}  // namespace orvin
