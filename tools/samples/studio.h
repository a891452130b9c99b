#pragma once

#include <functional>
#include <vector>

#include "space.h"

namespace orvin::samples {

struct surface_point {
  vec3 place;
  vec3 color;  ///< The share of each kind of light that it gives back.
};

/// A thin sheet, such as a petal or a leaf.
struct sheet {
  /// `across` runs from -1 to 1 and `along` from 0 to 1.
  std::function<surface_point(double across, double along)> at;
  double gloss = 0;
};

struct camera {
  vec3 centre;     ///< What the middle of the picture shows.
  vec3 direction;  ///< From there towards the camera, which is far away.
  double pixels_a_unit = 1;
  int width = 0;
  int height = 0;
};

/// Lights the sheets, which lie within 3 of the origin, with a large soft lamp and shows them before pure white.
frame photograph(const std::vector<sheet>& subject, const camera& view);

}  // namespace orvin::samples
