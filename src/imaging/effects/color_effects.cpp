/*
 * Runs the chosen effects over 32-bit pixels, one full pass for each effect. A whole image goes
 * through the same code a row at a time: the row is widened into a buffer, changed there and
 * stored back at its own depth.
 */
#include "imaging/effects/color_effects.h"

#include <algorithm>
#include <random>
#include <vector>

#include "core/counters.h"

namespace orvin {
namespace {

template <class effect>
void apply_to_each(std::span<pixel32> pixels, effect change) {
  for (pixel32& pixel : pixels) pixel = change(pixel);
}

}  // namespace

void addnoise(std::span<pixel32> pixels) {
  constexpr int reach = 15;
  // The program's own generator is too slow to be asked for every pixel.
  std::minstd_rand generator(random_below(max_int));

  apply_to_each(pixels, [&](pixel32 pixel) {
    // The remainder is 0 to 30, so the offset is -15 to 15. One draw serves all three channels,
    // which shifts the brightness rather than the tint, except where a channel is clamped.
    const int offset = static_cast<int>(generator() % (2 * reach + 1)) - reach;
    const auto moved = [offset](int channel) { return clamp_byte(channel + offset); };
    return pixel32{moved(pixel.blue), moved(pixel.green), moved(pixel.red), pixel.alpha};
  });
}

pixel32 coloriseblend(pixel32 pixel, colorvalue first, colorvalue second) {
  // The limits keep some of each colour in every pixel.
  constexpr int least_weight = 100;
  constexpr int most_weight = 230;

  const int brightness = std::clamp<int>(greylevel(color_from_pixel(pixel)), least_weight, most_weight);
  // The weight is the share of `first`. For a pixel of brightness 250, limited to 230, a lighter
  // `first` gets 230 of 255 and a darker one only 25, which leaves 230 for `second`.
  const int weight = greylevel(first) < greylevel(second) ? 255 - brightness : brightness;

  pixel32 mix = blend_pixels(pixel_from_color(second), pixel_from_color(first), weight);
  // The blend's alpha comes from the two colours, so the pixel's own is put back.
  mix.alpha = pixel.alpha;
  return mix;
}

void apply_effects(std::span<pixel32> pixels, composeeffects effects) {
  if (effects.noise) addnoise(pixels);
  if (effects.grey) apply_to_each(pixels, [](pixel32 pixel) { return greyrgb(pixel); });
  // After grey this still gives full sepia, because greying keeps the brightest channel, the only
  // one sepia reads.
  if (effects.sepia) apply_to_each(pixels, [](pixel32 pixel) { return sepiargb(pixel); });
  if (effects.invert) apply_to_each(pixels, [](pixel32 pixel) { return invertrgb(pixel); });
}

void apply_effects(raster& image, composeeffects effects) {
  if (!effects.any()) return;
  std::vector<pixel32> line(static_cast<std::size_t>(image.width()));
  with_pixels(image, [&](auto pixels) {
    for (int y = 0; y < pixels.height(); ++y) {
      const auto row = pixels.row(y);
      std::transform(row.begin(), row.end(), line.begin(), [](auto pixel) { return to_pixel32(pixel); });
      apply_effects(line, effects);
      for (std::size_t x = 0; x < row.size(); ++x) store_pixel(row[x], line[x]);
    }
  });
}

}  // namespace orvin
