// Pictures to and from the system clipboard.
#pragma once

#include <optional>

#include "imaging/effects/color_effects.h"
#include "imaging/feather.h"
#include "imaging/fixed_box.h"
#include "imaging/image.h"

namespace orvin {

[[nodiscard]] bool cliphasimage();

/// Replaces `target`, which keeps its depth, by the clipboard's picture. One whose alpha is zero throughout is opaque.
/// On failure the target is as it was.
[[nodiscard]] bool clippasteimage(raster& target);

/// Pastes `source` in place of the clipboard's picture. With `fit` it is scaled: into that box without being enlarged,
/// to the one side that is above 0, or to the target's present size when neither is.
[[nodiscard]] bool clippasteimageex(raster& target, const raster& source, std::optional<extent> fit = std::nullopt);

struct clip_copy_options {
  /// A side below 1 stays the image's own.
  extent size{};
  composeeffects effects{};
  reflection turn{};
  /// How the copy gets its alpha; by default it keeps the image's.
  feather_options feather{.width = feather_copies_alpha};
};

/// Puts an image of 8, 24 or 32 bits on the clipboard. On failure the clipboard is as it was.
[[nodiscard]] bool clipcopyimage(const raster& image, const clip_copy_options& options = {});

}  // namespace orvin
