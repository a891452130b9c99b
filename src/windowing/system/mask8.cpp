/*
 * Keeps one owner byte per pixel in padded rows. A claim writes only where the byte is still 0, so
 * the first to claim a pixel keeps it.
 */
#include "windowing/system/mask8.h"

#include <algorithm>

#include "look/painting/corners.h"

namespace orvin {

void tmask8::setsize(extent size) {
  size = {std::max(size.width, 1), std::max(size.height, 1)};
  // Rounds the row up to a multiple of 12: a width of 13 gives (13 + 11) / 12 * 12 = 24 bytes.
  const std::size_t stride = (static_cast<std::size_t>(size.width) + block - 1) / block * block;
  const std::size_t total = stride * static_cast<std::size_t>(size.height);
  // Only the total is compared, so the old bytes can remain; fill before claiming.
  if (total != bytes_.size()) bytes_ = std::vector<std::uint8_t>(total);
  size_ = size;
  stride_ = stride;
}

void tmask8::fill(std::uint8_t value) {
  std::fill(bytes_.begin(), bytes_.end(), value);
}

void tmask8::claim(const rect& area, std::uint8_t value, mask_corners corners) {
  const rect inside = intersection(area, rect::at({}, size_));
  if (inside.empty()) return;
  const rounded_shape shape(area, {.rounded = corners == mask_corners::rounded});
  for (int y = inside.top; y <= inside.bottom; ++y) {
    const row_span span = shape.roundrowspan(y).within(columns_of(inside));
    std::uint8_t* const row = bytes_.data() + static_cast<std::size_t>(y) * stride_;
    for (int x = span.left; x <= span.right; ++x) row[x] = row[x] == 0 ? value : row[x];
  }
}

}  // namespace orvin
