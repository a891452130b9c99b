/*
 * Softens an area in place, replacing each pixel by the average of itself and up to eight others,
 * one and two steps away in straight lines. Transparent and key pixels are neither changed nor
 * averaged in. Work goes from the top left, so a pixel's neighbours above and to the left have
 * usually been softened already. Pixels well inside the area are sampled through pointers, while
 * those near its edge have each neighbour wrapped or checked first.
 */
#include "imaging/effects/soften.h"

#include <algorithm>

#include "imaging/access.h"
#include "imaging/effects/neighbours.h"
#include "imaging/effects/pixel_sum.h"

namespace orvin {
namespace {

constexpr int cross_radius = 2;

/// `value` brought back by one period when it lies beyond `first`..`last`.
int wrapped(int value, int first, int last) {
  // In 10..19 the period is 10, so 9 becomes 19 and 21 becomes 11.
  const int period = last - first + 1;
  if (value < first) return value + period;
  return value > last ? value - period : value;
}

template <class pixel_type>
class softener {
public:
  softener(pixel_view<pixel_type> pixels, const rect& area, const soften_options& options, pixel24 key)
      : pixels_(pixels),
        area_(area),
        key_(key),
        strength_(std::clamp(options.strength, 0, 255)),
        keyed_(options.key != nocolor),
        wrap_(options.wrap) {}

  void run() const {
    // Two steps from any pixel in here still end inside the area, so `sum_inside` needs no bounds
    // checks.
    const rect inner = area_.inset(cross_radius);
    for (int y = area_.top; y <= area_.bottom; ++y) {
      for (int x = area_.left; x <= area_.right; ++x) {
        pixel_type& pixel = pixels_.at(x, y);
        if (!counts(pixel)) continue;
        const pixel_sum sum = inner.contains({x, y}) ? sum_inside(&pixel) : sum_near_edge({x, y});
        store(pixel, sum.average());
      }
    }
  }

private:
  [[nodiscard]] bool is_key(pixel_type pixel) const { return keyed_ && matches_key(pixel, key_); }

  [[nodiscard]] bool counts(pixel_type pixel) const {
    return to_pixel32(pixel).alpha != alpha_transparent && !is_key(pixel);
  }

  void sample(pixel_sum& sum, pixel_type pixel) const {
    if (counts(pixel)) sum.add(to_pixel32(pixel));
  }

  [[nodiscard]] pixel_sum sum_inside(const pixel_type* centre) const {
    // One width leads to the pixel below, as the rows follow each other without gaps.
    const std::ptrdiff_t down = pixels_.width();
    pixel_sum sum;
    // `run` has already found that the centre counts. Adding it unconditionally means the average
    // never divides by zero.
    sum.add(to_pixel32(*centre));
    for (std::ptrdiff_t reach = cross_radius; reach >= 1; --reach) {
      sample(sum, centre[-reach * down]);
      sample(sum, centre[reach * down]);
      sample(sum, centre[reach]);
      sample(sum, centre[-reach]);
    }
    return sum;
  }

  [[nodiscard]] pixel_sum sum_near_edge(point centre) const {
    pixel_sum sum;
    sum.add(to_pixel32(pixels_.at(centre.x, centre.y)));
    const auto visit = [&](point at) {
      if (wrap_) at = {wrapped(at.x, area_.left, area_.right), wrapped(at.y, area_.top, area_.bottom)};
      // Wrapping moves by one period only, so in an area one pixel wide a neighbour two steps away
      // is still outside and is dropped here.
      if (area_.contains(at)) sample(sum, pixels_.at(at.x, at.y));
    };
    for (const point offset : direct_neighbours) visit(centre + offset);
    for (const point offset : second_neighbours) visit(centre + offset);
    return sum;
  }

  void store(pixel_type& pixel, pixel32 average) const {
    pixel32 value = strength_ == 255 ? average : blend_pixels(to_pixel32(pixel), average, strength_);
    store_pixel(pixel, value);
    // Tested after storing, because the average, or its reduction to the pixel's depth, may land
    // on the key and the pixel would then be taken for a key pixel.
    if (!is_key(pixel)) return;

    // One step in red is enough to differ: 0 becomes 1 and 200 becomes 199. An 8-bit pixel takes
    // that red as its grey level.
    value.red = key_.red == 0 ? 1 : key_.red - 1;
    store_pixel(pixel, std::is_same_v<pixel_type, pixel8> ? to_pixel32(value.red) : value);
  }

  pixel_view<pixel_type> pixels_;
  rect area_;
  pixel24 key_;
  int strength_;
  bool keyed_;
  bool wrap_;
};

}  // namespace

bool softenimagerect(raster& image, const rect& area, const soften_options& options) {
  const rect inside = held_inside(image, area);
  // Worked out even when the option is `nocolor`; `keyed_` then keeps it from being compared.
  const pixel24 key = keycolorrgb(image, options.key);
  return with_pixels(image, [&](auto pixels) { softener(pixels, inside, options, key).run(); });
}

}  // namespace orvin
