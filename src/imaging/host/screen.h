// Pixels from the desktop, for picking a colour anywhere on it.
#pragma once

#include <optional>

#include "imaging/image.h"

namespace orvin {

/// Resizes an image of 24 or 32 bits and fills it with an area of the screen. A side of 0 or less means the screen's,
/// and the area is moved and cut so that it lies on the screen.
[[nodiscard]] bool copyscreen(point corner, extent size, raster& image);

/// The colour of the screen pixel nearest to `position`; nothing when it cannot be read.
[[nodiscard]] std::optional<colorvalue> screenpixel(point position);

/// The same under the pointer.
[[nodiscard]] std::optional<colorvalue> screenpixel();

}  // namespace orvin
