// Effects that change each pixel's colour on its own. None of them touches alpha.
#pragma once

#include <span>

#include "imaging/image.h"

namespace orvin {

/// The effects to apply. They run in the order noise, grey, sepia, invert.
struct composeeffects {
  bool invert = false;
  bool grey = false;
  bool sepia = false;
  bool noise = false;

  [[nodiscard]] constexpr bool any() const { return invert || grey || sepia || noise; }
};

constexpr pixel32 invertrgb(pixel32 pixel) {
  const auto inverse = [](int channel) { return static_cast<std::uint8_t>(255 - channel); };
  return {inverse(pixel.blue), inverse(pixel.green), inverse(pixel.red), pixel.alpha};
}

constexpr pixel32 greyrgb(pixel32 pixel) {
  const std::uint8_t level = brightest_channel(pixel);
  return {level, level, level, pixel.alpha};
}

constexpr pixel32 sepiargb(pixel32 pixel) {
  constexpr int less_green = 37;
  constexpr int less_blue = 92;
  const std::uint8_t level = brightest_channel(pixel);
  const auto less = [level](int amount) { return static_cast<std::uint8_t>(std::max(level - amount, 0)); };
  return {less(less_blue), less(less_green), level, pixel.alpha};
}

/// Moves all three channels of each pixel by one random amount of at most 15 either way. It follows `seed_random`.
void addnoise(std::span<pixel32> pixels);

/// Replaces a colour by a mix of two others, with more of the lighter one the brighter the pixel is.
[[nodiscard]] pixel32 coloriseblend(pixel32 pixel, colorvalue first, colorvalue second);

void apply_effects(std::span<pixel32> pixels, composeeffects effects);

/// The same over a whole image of 8, 24 or 32 bits.
void apply_effects(raster& image, composeeffects effects);

}  // namespace orvin
