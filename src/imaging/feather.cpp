#include "imaging/feather.h"

#include <algorithm>
#include <vector>

#include "core/numbers.h"
#include "imaging/alpha.h"
#include "imaging/effects/distance.h"
#include "imaging/effects/ramp.h"
#include "imaging/effects/smoothing.h"

namespace orvin {
namespace {

using mask_view = pixel_view<pixel8>;

// Feathers of one and two pixels are too short for the ramp and have values of their own.
constexpr int widest_thin_feather = 2;
constexpr pixel8 thin_faint = 30;
constexpr pixel8 thin_strong = 110;

/// The value `step` of `steps` steps up the ramp: never that of a key pixel, nor that of an untouched one.
pixel8 ramp_value(int step, int steps) {
  static const std::vector<int> ramp = easedramp();
  return static_cast<pixel8>(std::clamp(ramp[divide_rounded(step * 255, steps)], 1, 254));
}

/// The mask value for each squared distance from a key pixel that the feather reaches.
std::vector<pixel8> shades_by_squared_distance(int width) {
  if (width == 1) return {0, thin_strong};
  if (width == 2) return {0, thin_faint, thin_strong, thin_strong, thin_strong};

  std::vector<pixel8> shades{0};
  for (int distance = 1; distance <= width; ++distance) {
    shades.resize(static_cast<std::size_t>(distance + 1) * (distance + 1), ramp_value(distance, width + 1));
  }
  return shades;
}

/// Passes each value that lies `depth` pixels in from the outline through `change`, some of them twice.
template <class function>
void featherring(mask_view mask, int depth, function change) {
  const rect ring = rect::at({}, {mask.width(), mask.height()}).inset(depth);
  if (ring.empty()) return;
  const auto update = [&](int x, int y) { mask.at(x, y) = change(mask.at(x, y)); };
  for (int x = ring.left; x <= ring.right; ++x) {
    update(x, ring.top);
    update(x, ring.bottom);
  }
  for (int y = ring.top; y <= ring.bottom; ++y) {
    update(ring.left, y);
    update(ring.right, y);
  }
}

/// The value of a thin feather, `depth` pixels in from where it starts.
pixel8 thin_value(int depth, int width) {
  return depth == width - 1 ? thin_strong : thin_faint;
}

/// Without a key colour, the fade starts just outside the picture.
void fade_outline(mask_view mask, int width) {
  for (int depth = 0; depth < width; ++depth) {
    const pixel8 value = width <= widest_thin_feather ? thin_value(depth, width) : ramp_value(depth, width);
    featherring(mask, depth, [value](pixel8) { return value; });
  }
}

/// With one, the outermost pixels act as key pixels for their neighbours, and so for each other.
void fade_from_outermost_pixels(mask_view mask, int width) {
  const bool thin = width <= widest_thin_feather;
  if (!thin && mask.all().size() == 1) return;

  for (int depth = 0; depth <= width; ++depth) {
    const int distance = std::max(depth, 1);
    const pixel8 value = thin ? thin_value(distance - 1, width) : ramp_value(distance, width + 1);
    featherring(mask, depth, [=](pixel8 old) { return thin && old != 0 ? value : std::min(old, value); });
  }
}

void cut_out_key(const raster& source, mask_view mask, pixel24 key) {
  with_pixels(source, [&](auto pixels) {
    std::transform(pixels.all().begin(), pixels.all().end(), mask.all().begin(),
                   [key](auto pixel) { return matches_key(pixel, key) ? alpha_transparent : alpha_opaque; });
  });
}

/// `mask` has the size of `source`.
void build_mask(const raster& source, mask_view mask, const feather_options& options) {
  const int width = std::clamp(options.width, 0, max_feather);
  if (options.key == nocolor) {
    std::fill(mask.all().begin(), mask.all().end(), alpha_opaque);
    fade_outline(mask, width);
  } else {
    cut_out_key(source, mask, keycolorrgb(source, options.key));
    if (width > 0) shade_by_distance(mask, shades_by_squared_distance(width));
    if (width > 0 && options.border) fade_from_outermost_pixels(mask, width);
  }

  if (width == 0) return;
  const int passes = std::max(width / 5, 1) + 1;
  smooth_mask(mask, width <= widest_thin_feather ? smoothing_shape::cross : smoothing_shape::diamond, passes);
}

}  // namespace

bool makefeathermaskborder(const raster& source, raster& mask, const feather_options& options) {
  if (!rasterinfo(source) || !rasterinfo(mask)) return false;
  if (mask.width() < source.width() || mask.height() < source.height()) return false;
  if (mask.bits() == 24) return true;
  if (options.key == nocolor && options.width <= feather_copies_alpha) return maskfromalpha(source, mask);

  if (mask.bits() == 8 && mask.size() == source.size()) {
    build_mask(source, mask.pixels<pixel8>(), options);
    return true;
  }
  tbasicimage plane = imagenew8(source.width(), source.height());
  build_mask(source, plane.pixels<pixel8>(), options);
  return maskfromalpha(plane, mask);
}

}  // namespace orvin
