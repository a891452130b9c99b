#pragma once

#include "platform/geometry.h"
#include "windowing/input_state.h"

namespace orvin {

class tbasiccontrol;

struct hit_result {
  tbasiccontrol* hover = nullptr;  ///< the innermost control at the point
  tbasiccontrol* focus = nullptr;  ///< the innermost one that is enabled, as all around it are
  /// The edges of a resizable window that the point is on.
  horizontal_zone hzone = horizontal_zone::none;
  vertical_zone vzone = vertical_zone::none;
};

/// What lies at a point of the surface, inside a window that holds the point.
[[nodiscard]] hit_result hittest(tbasiccontrol& window, point where);

}  // namespace orvin
