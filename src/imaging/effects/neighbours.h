// The shapes over which filters average, as offsets from the pixel itself.
#pragma once

#include <array>

#include "platform/geometry.h"

namespace orvin {

inline constexpr std::array<point, 4> direct_neighbours{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
inline constexpr std::array<point, 4> diagonal_neighbours{{{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}};

/// Two pixels away in a straight line.
inline constexpr std::array<point, 4> second_neighbours{{{-2, 0}, {2, 0}, {0, -2}, {0, 2}}};

/// Calls `visit` with the position of each neighbour of `centre` that lies in `bounds`.
template <class function>
constexpr void for_neighbours(const std::array<point, 4>& offsets, point centre, const rect& bounds, function&& visit) {
  for (const point offset : offsets) {
    if (bounds.contains(centre + offset)) visit(centre + offset);
  }
}

}  // namespace orvin
