/*
 * Fills the visible part of an area row by row, blending one opaque colour per row and converting
 * it once to the image's pixel type before repeating it across the row.
 */
#include "imaging/fill.h"

#include <algorithm>

#include "core/numbers.h"

namespace orvin {
namespace {

/// The colour `step` of `steps` steps along the way from `from` to `to`.
pixel32 gradient_step(pixel32 from, pixel32 to, std::int64_t step, std::int64_t steps) {
  const auto between = [&](int first, int last) {
    return static_cast<std::uint8_t>(divide_rounded(first * (steps - step) + last * step, steps));
  };
  return {between(from.blue, to.blue), between(from.green, to.green), between(from.red, to.red), alpha_opaque};
}

template <class view>
void fill_rows(view pixels, const rect& area, pixel32 top, pixel32 bottom) {
  for (int y = area.top; y <= area.bottom; ++y) {
    typename view::pixel value{};
    // Steps run from 1 to the height, so the last row lands exactly on `bottom` while the first is
    // already one step past `top`: 0 to 200 over 4 rows gives 50, 100, 150, 200.
    store_pixel(value, top == bottom ? top : gradient_step(top, bottom, y - area.top + 1, area.height()));
    std::fill_n(&pixels.at(area.left, y), area.width(), value);
  }
}

}  // namespace

bool imagefillgradient(raster& image, const rect& area, colorvalue top, colorvalue bottom) {
  if (!rasterinfo(image) && image.bits() != 16) return false;
  const rect visible = intersection(area, imagerect(image));
  if (visible.empty() || (top == nocolor && bottom == nocolor)) return true;

  const pixel32 first = pixel_from_color(top == nocolor ? bottom : top);
  const pixel32 last = pixel_from_color(bottom == nocolor ? top : bottom);
  const auto fill = [&](auto pixels) { fill_rows(pixels, visible, first, last); };
  // `with_pixels` makes no call for 16 bits, a depth that the check above lets through.
  if (!with_pixels(image, fill)) fill(image.pixels<pixel16>());
  return true;
}

}  // namespace orvin
