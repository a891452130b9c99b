// Takes the steps out of a feathered mask.
#pragma once

#include "imaging/image.h"

namespace orvin {

/// The pixels that are averaged with the one in the middle.
enum class smoothing_shape {
  cross,    ///< the four beside it
  diamond,  ///< the twelve within two steps
};

/// Replaces each value above 0 by the rounded average around it, in place and from the top down. Passes go left to
/// right and right to left in turn, so that the edge does not creep one way.
void smooth_mask(pixel_view<pixel8> mask, smoothing_shape shape, int passes);

}  // namespace orvin
