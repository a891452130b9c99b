#pragma once

#include <span>

#include "core/containers/bytes.h"
#include "core/containers/tstr8.h"
#include "core/status.h"
#include "imaging/codecs/common/transparency_as.h"
#include "imaging/image.h"

// Animated cursors: a RIFF file of the form "ACON" that holds an icon or cursor file for each frame.

namespace orvin {

/// Decodes every step of the animation into one cell of a strip. The first icon fixes the size of the cells.
status aniread(raster& image, byte_view bytes, transparency_as mode = transparency_as::white);

/// Joins finished cursor files of `bits` bits a pixel, each shown for `delay` milliseconds. To write an animated
/// cursor from pictures, see `iconfilewrite`.
[[nodiscard]] tstr8 ani_from_cursors(std::span<const tstr8> cursors, int bits, int delay);

}  // namespace orvin
