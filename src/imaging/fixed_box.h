// Where a picture is to be drawn, in ten-thousandths of a pixel.
#pragma once

#include <algorithm>
#include <cstdint>

#include "core/numbers.h"
#include "platform/geometry.h"

namespace orvin {

/// Whole pixels, cut towards zero and kept within an int.
constexpr int fixedtoint(fixed_point value) {
  return saturate_int(value / fixed_one);
}

/// Which ways a picture is turned over.
struct reflection {
  bool mirror = false;  ///< left and right change places
  bool flip = false;    ///< top and bottom change places
};

/// A negative width mirrors what is drawn and a negative height flips it; the box stays where it is.
struct fixed_box {
  fixed_point left = 0;
  fixed_point top = 0;
  fixed_point width = 0;
  fixed_point height = 0;

  /// The box of exactly these pixels.
  static constexpr fixed_box of(const rect& area) {
    const auto length = [](std::int64_t first, std::int64_t last) {
      return std::max<std::int64_t>(last - first + 1, 0);
    };
    return {area.left * fixed_one, area.top * fixed_one, length(area.left, area.right) * fixed_one,
            length(area.top, area.bottom) * fixed_one};
  }

  [[nodiscard]] constexpr fixed_box moved(point by) const {
    return {left + by.x * fixed_one, top + by.y * fixed_one, width, height};
  }

  [[nodiscard]] constexpr fixed_box reflected(reflection ways) const {
    return {left, top, ways.mirror ? -width : width, ways.flip ? -height : height};
  }
};

}  // namespace orvin
