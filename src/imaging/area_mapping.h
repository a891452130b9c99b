// The geometry that the plain copy and the compose engine share.
#pragma once

#include <optional>
#include <vector>

#include "imaging/fixed_box.h"
#include "platform/geometry.h"

namespace orvin {

/// Which source pixel each destination pixel shows.
struct area_mapping {
  /// In `columns` and `rows`: that position lies outside the source.
  static constexpr int outside = -1;

  rect visible;              ///< the destination pixels to be drawn
  std::vector<int> columns;  ///< the source column for each column of `visible`
  std::vector<int> rows;     ///< the source row for each row of `visible`
};

/// Maps `area` of a source of `source_size` onto the part of `box` inside `clip`. Nothing when either is empty.
[[nodiscard]] std::optional<area_mapping> map_area(const fixed_box& box, const rect& clip, const rect& area,
                                                   extent source_size);

}  // namespace orvin
