/*
 * Scales sides in proportion, with 64-bit products, and shrinks a size to a box one side at a
 * time.
 */
#include "imaging/fit.h"

#include <algorithm>
#include <cstdint>

#include "core/numbers.h"

namespace orvin {

int scaled_side(int side, int from, int to) {
  const std::int64_t scaled = divide_rounded(std::int64_t{side} * to, std::max(from, 1));
  return std::max(saturate_int(scaled), 1);
}

extent fitinbox(extent box, extent size) {
  box = {std::max(box.width, 1), std::max(box.height, 1)};
  size = {std::max(size.width, 1), std::max(size.height, 1)};
  if (box.width < size.width) size = {box.width, scaled_side(size.height, size.width, box.width)};
  // Tests the height left by the step before: 400 x 300 into 100 x 50 becomes 100 x 75, then 67 x
  // 50.
  if (box.height < size.height) size = {scaled_side(size.width, size.height, box.height), box.height};
  return size;
}

}  // namespace orvin
