// The geometry of rounded corners, shared by fills, outlines, pictures, text and the owner mask.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/numbers.h"
#include "platform/geometry.h"

namespace orvin {

/// How many pixels a large corner takes from the top and the bottom row.
inline constexpr int roundcornersize = 3;

/// A control's `rounding`.
enum class corner_style {
  square = 0,
  large = 1,        ///< turns small on a shape of ten pixels or less
  small = 2,        ///< one pixel off each corner
  small_frame = 3,  ///< small, and the innermost ring of a frame is `small_thin`
  small_thin = 4,   ///< small, and an outline does not thicken beside its corners
};

struct corner_options {
  bool rounded = false;
  corner_style style = corner_style::large;
  bool size_aware = true;  ///< a narrow shape gets small corners, and one below three pixels none

  constexpr bool active() const { return rounded && style != corner_style::square; }
};

/// The columns `left` to `right` of one row, both included.
struct row_span {
  int left = 0;
  int right = -1;

  constexpr bool empty() const { return right < left; }
  constexpr bool contains(int x) const { return x >= left && x <= right; }
  constexpr row_span within(row_span limit) const { return {std::max(left, limit.left), std::min(right, limit.right)}; }

  friend constexpr bool operator==(row_span, row_span) = default;
};

constexpr row_span columns_of(const rect& area) {
  return {area.left, area.right};
}

/// Safe for a rectangle that stands for "everything".
constexpr int smaller_side(const rect& area) {
  return saturate_int(std::min(std::int64_t{area.right} - area.left, std::int64_t{area.bottom} - area.top) + 1);
}

/// The pixels of one row of an outline. On the top and the bottom row they are joined by a line.
struct row_edges {
  row_span left;
  row_span right;
};

/// A rectangle with the corners that its size and the options give it.
class rounded_shape {
public:
  /// `corner_size` is the side by which size-aware corners are chosen.
  rounded_shape(const rect& bounds, const corner_options& corners, int corner_size);
  rounded_shape(const rect& bounds, const corner_options& corners)
      : rounded_shape(bounds, corners, smaller_side(bounds)) {}

  const rect& bounds() const { return bounds_; }

  /// The columns of row `y` that lie inside the corners.
  row_span roundrowspan(int y) const {
    const int inset = outline_offsets(y).left;
    return {bounds_.left + inset, bounds_.right - inset};
  }

  /// The columns that a one-pixel outline takes in row `y`.
  row_edges roundrowedges(int y) const {
    const row_span offsets = outline_offsets(y);
    return {{bounds_.left + offsets.left, bounds_.left + offsets.right},
            {bounds_.right - offsets.right, bounds_.right - offsets.left}};
  }

private:
  /// How far from either side the outline begins and ends in row `y`.
  row_span outline_offsets(int y) const {
    const std::int64_t depth = std::min(std::int64_t{y} - bounds_.top, std::int64_t{bounds_.bottom} - y);
    return depth >= 0 && depth < std::ssize(corner_) ? corner_[static_cast<std::size_t>(depth)] : row_span{0, 0};
  }

  rect bounds_;
  std::span<const row_span> corner_;
};

}  // namespace orvin
