// The colours of the colour matrix.
#pragma once

#include "imaging/pixel.h"

namespace orvin {

/// Channels of 0..255, not yet rounded.
struct spectrum_hue {
  double red = 0;
  double green = 0;
  double blue = 0;
};

/// Red at 0, through yellow, green, cyan, blue and magenta, to red again at 1.
spectrum_hue hue_at(double position);

/// White at -1, the hue itself at 0 and black at 1.
pixel32 shade_hue(const spectrum_hue& hue, double darkness);

}  // namespace orvin
