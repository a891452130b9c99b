// An exact distance transform, which costs the same whatever the reach.
#pragma once

#include <cstdint>
#include <span>

#include "imaging/image.h"

namespace orvin {

/// Shades a mask by the distance from its zeros, which stay as they are. Every other value becomes `shades[n]`, where n
/// is the square of the distance to the nearest zero, or 255 when `shades` does not reach that far. `shades` has at
/// most 254 x 254 entries.
void shade_by_distance(pixel_view<pixel8> mask, std::span<const std::uint8_t> shades);

}  // namespace orvin
