#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/geometry.h"

namespace orvin::platform {

/// Somebody else's pixels, rows from the top: blue, green, red and, with 32 bits, alpha (255 is opaque).
struct pixel_view {
  const std::uint8_t* data = nullptr;
  extent size = {};
  int bits = 32;           ///< 24 or 32
  std::size_t stride = 0;  ///< bytes from one row to the next; 0 when each row follows the last directly
};

/// Pixels that the host hands over or keeps: blue, green, red and straight alpha, each row directly after the last.
struct bitmap {
  extent size = {};
  std::vector<std::uint8_t> bgra = {};

  [[nodiscard]] pixel_view view() const { return {.data = bgra.data(), .size = size}; }
};

}  // namespace orvin::platform
