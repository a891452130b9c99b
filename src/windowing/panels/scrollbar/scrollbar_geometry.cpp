// Everything is worked out for an upright bar. A lying one is that, mirrored in its diagonal.
#include "windowing/panels/scrollbar/scrollbar_geometry.h"

#include <algorithm>
#include <cstdint>

#include "core/numbers.h"
#include "look/applied.h"
#include "look/icons.h"
#include "look/zoom.h"

namespace orvin {
namespace {

constexpr int arrow_padding = 5;
constexpr int shortest_thumb = 24;

constexpr extent transposed(extent size) {
  return {size.height, size.width};
}

// Left trades places with top and right with bottom, so applying this twice gives the first area
// back.
constexpr rect transposed(const rect& area) {
  return {area.top, area.left, area.bottom, area.right};
}

constexpr scrollbar_arrow transposed(const scrollbar_arrow& arrow) {
  return {transposed(arrow.area), arrow.icon, {arrow.icon_at.y, arrow.icon_at.x}};
}

enum class bar_end { first, second };

// Works in upright coordinates, so the glyph of a lying bar is turned first and its width counts
// along the bar. Edges are inclusive: with a bar of 200 and a length of 20, the first arrow covers
// rows 0 to 20 and the second 179 to 199.
scrollbar_arrow place_arrow(const scrollbar_shape& shape, extent bar, bar_end end, icon_id icon) {
  const extent glyph = shape.vertical ? iconpicturesize(icon) : transposed(iconpicturesize(icon));
  const int padding = arrow_padding * zoomunit();
  const int needed = shape.border + 2 * padding + glyph.height;
  const int length = shape.minimal ? 0 : std::max(applytouchsize(needed, touchsize()), 1);
  // What the touch size adds to the length is split in half, which keeps the glyph centred in the
  // longer arrow.
  const int glyph_inset = shape.border + padding + (length - needed) / 2;
  // Two arrows of this size must fit between the borders, or the icon is dropped while the area
  // stays.
  const bool glyph_fits = !shape.minimal && bar.height - 2 * shape.border >= 2 * needed;

  const int top = end == bar_end::first ? 0 : bar.height - 1 - length;
  const int glyph_top = end == bar_end::first ? glyph_inset : bar.height - glyph_inset - glyph.height;
  return {.area = {0, top, bar.width - 1, top + length},
          .icon = glyph_fits ? icon : icon_id::none,
          .icon_at = {(bar.width - glyph.width) / 2, glyph_top}};
}

/// The thumb gives up a pixel of the track for each position, until it is as short as it may be.
void place_thumb(scrollbar_geometry& parts, const scroll_range& range) {
  // Counted in 64 bits, since a range over the whole of int holds 2^32 positions.
  const std::int64_t positions = std::int64_t{range.maximum} - range.minimum + 1;
  const int track = std::max(parts.trackrect.height(), 0);
  const int length = std::max(saturate_int(track - positions), applytouchsize(shortest_thumb, touchsize()));
  const int travel = track - length;
  // Leaves the thumb empty and the ratio 0, and keeps the division by the travel from meeting a
  // zero.
  if (travel < 1) return;

  // With a track of 200, positions 0 to 999 and a thumb of 24, the travel is 176: position 500
  // puts the thumb 88 pixels down, and a pixel is worth about 5.7 positions.
  const std::int64_t passed = std::int64_t{range.position} - range.minimum;
  const int top = parts.trackrect.top + static_cast<int>(divide_rounded(passed * travel, positions));
  parts.thumbrect = {parts.trackrect.left, top, parts.trackrect.right, top + length - 1};
  parts.dragratio = static_cast<double>(positions) / travel;
}

}  // namespace

scrollbar_geometry measure_scrollbar(const scrollbar_shape& shape, const scroll_range& range) {
  const extent bar = shape.vertical ? shape.size : transposed(shape.size);
  scrollbar_geometry parts;
  parts.first = place_arrow(shape, bar, bar_end::first, shape.vertical ? icon_id::arrow_up : icon_id::arrow_left);
  parts.second = place_arrow(shape, bar, bar_end::second, shape.vertical ? icon_id::arrow_down : icon_id::arrow_right);

  const int inset = shape.minimal ? 0 : shape.border;
  const rect between = {inset, parts.first.area.bottom, bar.width - 1 - inset, parts.second.area.top};
  if (!shape.minimal) parts.groove = between;
  parts.trackrect = {between.left, between.top + 1, between.right, between.bottom};
  place_thumb(parts, range);

  if (shape.vertical) return parts;
  return {transposed(parts.first),     transposed(parts.second),    transposed(parts.groove),
          transposed(parts.trackrect), transposed(parts.thumbrect), parts.dragratio};
}

}  // namespace orvin
