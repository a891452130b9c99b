/*
 * Works out, for each destination pixel of a scaled, mirrored or clipped picture, which source
 * column and row it shows. The two axes are handled independently: each turns its side of the box
 * into whole pixels, cuts that down to the clip, and is then mapped back onto the source area.
 */
#include "imaging/area_mapping.h"

#include <algorithm>
#include <cstdint>

namespace orvin {
namespace {

/// Pixels along one axis, both ends included. Wide enough for any box.
struct interval {
  std::int64_t first = 0;
  std::int64_t last = -1;

  [[nodiscard]] std::int64_t length() const { return last - first + 1; }
};

// The sign of the size does not move the box: from 2, sizes of 4 and -4 pixels both cover 2..5.
// The negative one only makes `make_axis` mark the axis as reversed.
interval box_interval(std::int64_t start, std::int64_t size) {
  const std::int64_t first = fixedtoint(start);
  const std::int64_t beyond_first_pixel = size < 0 ? -(size + fixed_one) : size - fixed_one;
  return {first, first + fixedtoint(beyond_first_pixel)};
}

// Intervals that do not meet give a length below 1: 0..3 and 6..9 become 6..3, of length -2.
interval overlap(interval one, interval other) {
  return {std::max(one.first, other.first), std::min(one.last, other.last)};
}

struct axis {
  interval box;
  interval visible;
  bool reversed = false;
};

std::vector<int> source_positions(const axis& target, interval area, int source_length) {
  // The step is rounded before it is multiplied, so the precision decides some positions.
  const long double step = static_cast<long double>(area.length()) / static_cast<long double>(target.box.length());
  const bool unscaled = area.length() == target.box.length();

  std::vector<int> positions;
  positions.reserve(static_cast<std::size_t>(target.visible.length()));
  for (std::int64_t at = target.visible.first; at <= target.visible.last; ++at) {
    // Counted from the edge of the whole box, not of its visible part, so clipping does not shift
    // the picture. With source 0..2 on box 10..15 the step is 0.5, and visible pixels 12..15 show
    // 1, 1, 2, 2.
    const std::int64_t index = target.reversed ? target.box.last - at : at - target.box.first;
    const auto offset = unscaled ? index : static_cast<std::int64_t>(step * static_cast<long double>(index));
    // Holds the position inside the area should the rounded step carry it past the end.
    const std::int64_t position = std::min(area.first + offset, area.last);
    positions.push_back(position >= 0 && position < source_length ? static_cast<int>(position) : area_mapping::outside);
  }
  return positions;
}

axis make_axis(std::int64_t start, std::int64_t size, interval clip) {
  const interval box = box_interval(start, size);
  return {.box = box, .visible = overlap(box, clip), .reversed = size < 0};
}

}  // namespace

std::optional<area_mapping> map_area(const fixed_box& box, const rect& clip, const rect& area, extent source_size) {
  const axis across = make_axis(box.left, box.width, {clip.left, clip.right});
  const axis down = make_axis(box.top, box.height, {clip.top, clip.bottom});
  // Must come before `source_positions`, which divides by the box length and reserves room for the
  // visible length.
  if (area.empty() || across.visible.length() < 1 || down.visible.length() < 1) return std::nullopt;

  // The visible edges lie within the clip, so they fit an int again.
  return area_mapping{
      .visible = {static_cast<int>(across.visible.first), static_cast<int>(down.visible.first),
                  static_cast<int>(across.visible.last), static_cast<int>(down.visible.last)},
      .columns = source_positions(across, {area.left, area.right}, source_size.width),
      .rows = source_positions(down, {area.top, area.bottom}, source_size.height),
  };
}

}  // namespace orvin
