#pragma once

#include "platform/geometry.h"

namespace orvin {

/// `size` shrunk to fit inside `box` with its aspect kept. Nothing is enlarged, and no side of either counts as less
/// than 1.
[[nodiscard]] extent fitinbox(extent box, extent size);

/// `side` times `to` / `from`, rounded, and at least 1: what one side becomes when the other goes from `from` to `to`.
[[nodiscard]] int scaled_side(int side, int from, int to);

}  // namespace orvin
