#include "look/painting/corners.h"

#include <array>
#include <span>

namespace orvin {
namespace {

constexpr int smallest_rounded_side = 3;
constexpr int largest_side_with_small_corners = 10;

// The outline's pixels beside a corner, counted from the side, for each row from the outermost inwards. Where the
// outline steps sideways it is two pixels wide, so that rings drawn one inside the other leave no holes.
constexpr std::array<row_span, 6> large_corner{
    {{roundcornersize, roundcornersize}, {2, 3}, {1, 2}, {1, 1}, {1, 1}, {0, 1}}};
constexpr std::array<row_span, 2> small_corner{{{1, 1}, {0, 1}}};
constexpr std::array<row_span, 1> thin_corner{{{1, 1}}};

std::span<const row_span> corner_rows(const corner_options& corners, int corner_size) {
  if (!corners.active() || (corners.size_aware && corner_size < smallest_rounded_side)) return {};
  switch (corners.style) {
    case corner_style::small:
    case corner_style::small_frame: return small_corner;
    case corner_style::small_thin: return thin_corner;
    default: break;
  }
  if (corners.size_aware && corner_size <= largest_side_with_small_corners) return small_corner;
  return large_corner;
}

}  // namespace

rounded_shape::rounded_shape(const rect& bounds, const corner_options& corners, int corner_size)
    : bounds_(bounds), corner_(corner_rows(corners, corner_size)) {}

}  // namespace orvin
