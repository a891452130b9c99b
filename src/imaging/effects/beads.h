// An enlargement that makes a small picture look as if it were made of rounded beads.
#pragma once

#include "imaging/image.h"
#include "imaging/key_color.h"

namespace orvin {

struct bead_options {
  /// A bead is 4 pixels wide times this; clamped to 1..10.
  int scale = 1;
  /// The colour of the border when there is no key colour; `nocolor` takes the source's first pixel.
  colorvalue background = nocolor;
  /// Pixels of this colour stay flat, and no other pixel ends up with it.
  colorvalue key = nocolor;
  /// Adds a frame of one pixel.
  bool border = false;
};

/// Resizes `target`, which may be the source itself, and draws a shaded bead in it for each pixel. Between two 32-bit
/// images, when the source's `option` asks for alpha, the key and the background are ignored and the frame is
/// transparent.
[[nodiscard]] bool beadenlarge(const raster& source, raster& target, const bead_options& options);

}  // namespace orvin
