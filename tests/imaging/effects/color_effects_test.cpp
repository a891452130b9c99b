/*
 * Checks per-pixel colour changes against fixed bytes, listed as blue, green, red, alpha. Effects
 * run on one known pixel, noise on a large uniform run, and colourising on three grey levels.
 * Noise draws from a shared generator, so it has to be seeded before each run that is to be
 * repeated.
 */
#include "imaging/effects/color_effects.h"

#include <gmock/gmock.h>

#include <set>

#include "core/counters.h"
#include "imaging/access.h"
#include "support/samples/sample_images.h"

namespace orvin {
namespace {

using testing::ElementsAre;

TEST(color_effects, give_known_colours_in_a_fixed_order) {
  const std::pair<composeeffects, std::vector<int>> cases[] = {
      {{.invert = true}, {245, 175, 225, 7}},
      {{.grey = true}, {80, 80, 80, 7}},
      {{.sepia = true}, {0, 43, 80, 7}},
      {{.invert = true, .grey = true, .sepia = true}, {255, 212, 175, 7}},
  };
  for (const auto& [effects, expected] : cases) {
    tbasicimage image = imagenew32(1, 1);
    imagesetpixel(image, {0, 0}, {10, 80, 30, 7});
    apply_effects(image, effects);
    EXPECT_EQ(bytes_of(image), expected);
  }
}

std::vector<pixel32> noise_from(std::uint32_t seed) {
  std::vector<pixel32> pixels(5000, {3, 100, 250, 7});
  seed_random(seed);
  addnoise(pixels);
  return pixels;
}

TEST(color_effects, noise_moves_all_channels_alike_by_up_to_fifteen) {
  std::set<int> offsets;
  for (const pixel32 noisy : noise_from(1)) {
    const int offset = noisy.green - 100;
    // Green starts at 100, far from both limits, so it shows the true offset. Blue 3 and red 250
    // may be clamped.
    ASSERT_EQ(noisy, (pixel32{clamp_byte(3 + offset), noisy.green, clamp_byte(250 + offset), 7}));
    offsets.insert(offset);
  }
  // With 5000 draws, all 31 offsets from -15 to 15 are expected to turn up.
  EXPECT_EQ(offsets.size(), 31U);
  EXPECT_EQ(*offsets.begin(), -15);
  EXPECT_TRUE(noise_from(1) == noise_from(1));
  EXPECT_FALSE(noise_from(1) == noise_from(2));
}

TEST(color_effects, colorising_keeps_bright_pixels_bright_whichever_colour_comes_first) {
  const auto levels = [](colorvalue first, colorvalue second) {
    std::vector<int> result;
    for (const pixel8 grey : {0, 150, 255}) result.push_back(coloriseblend(to_pixel32(grey), first, second).green);
    return result;
  };
  EXPECT_THAT(levels(white_color, black_color), ElementsAre(100, 150, 230));
  EXPECT_THAT(levels(black_color, white_color), ElementsAre(100, 150, 230));
}

}  // namespace
}  // namespace orvin
