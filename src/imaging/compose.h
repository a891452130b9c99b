// The compose engine, which draws one picture into another.
#pragma once

#include "core/numbers.h"
#include "imaging/effects/color_effects.h"
#include "imaging/fixed_box.h"
#include "imaging/image.h"
#include "imaging/owner_mask.h"

namespace orvin {

/// What becomes of source pixels that have the key colour.
enum class key_mode {
  off,            ///< they are drawn like any other
  skip,           ///< they are left out
  feather_outer,  ///< as `skip`, and the undrawn pixels beside drawn ones are blurred
  feather_both,   ///< as `skip`, and the pixels on both sides of that edge are blurred
};

/// The defaults give a plain copy.
struct compose_options {
  /// Destination pixels outside it are not touched.
  rect clip = hugerect();
  owner_mask owner{};
  int opacity = 255;
  key_mode keying = key_mode::off;
  colorvalue key = nocolor;
  /// When given, every pixel is drawn in this colour, as strongly as the source is bright there.
  colorvalue paint = nocolor;
  composeeffects effects{};
  /// The source's alpha scales the opacity and the destination keeps its own. Otherwise alpha is just a fourth channel.
  bool use_source_alpha = false;
  /// When both are given, the picture is drawn in mixes of the two.
  colorvalue colorise_first = nocolor;
  colorvalue colorise_second = nocolor;
};

/// Draws `area` of the source into `box` of the destination, scaled by nearest neighbour; each may have 8, 24 or 32
/// bits. Pixels that would come from outside the source are left alone. False when nothing is drawn because `area` or
/// the clipped box is empty or a depth does not fit.
bool composearea(raster& destination, const fixed_box& box, const raster& source, const rect& area,
                 const compose_options& options = {});

}  // namespace orvin
