#pragma once

#include <optional>

#include "platform/geometry.h"

namespace orvin {

/// Slows the pointer for fine work: while the mode is on, it is reported to move one pixel for every five that it
/// does, from where the mode began. Positions are on the screen.
class fine_pointer {
public:
  /// `pointer` is where the pointer really is.
  void finemouse(bool on, point pointer) {
    if (!on) {
      mouseanchor_.reset();
    } else if (!mouseanchor_) {
      mouseanchor_ = pointer;
    }
  }

  /// Where a real position is reported to be.
  [[nodiscard]] point readmouse(point real) const {
    if (!mouseanchor_) return real;
    const point travel = real - *mouseanchor_;
    return *mouseanchor_ + point{travel.x / slowdown, travel.y / slowdown};
  }

private:
  static constexpr int slowdown = 5;

  std::optional<point> mouseanchor_;
};

}  // namespace orvin
