/*
 * Compares the softening filter with a plain per-pixel version on random pictures, then fixes two
 * small cases by hand. Both versions work in place, row by row from the top left, so later pixels
 * average neighbours that have already changed. A different visiting order would give different
 * results.
 */
#include "imaging/effects/soften.h"

#include <gmock/gmock.h>

#include <array>
#include <bit>

#include "imaging/access.h"
#include "support/samples/sample_images.h"

namespace orvin {
namespace {

using testing::ElementsAre;
using channels = std::array<std::uint8_t, 4>;

/// One pixel softened the obvious way. The key must be a grey.
void soften_slowly(raster& image, point at, const rect& area, const soften_options& options) {
  const auto taken = [&](point position) {
    return area.contains(position) && imagepixel32(image, position).alpha != 0 &&
           imagepixel(image, position) != options.key;
  };
  if (!taken(at)) return;

  std::array<int, 4> sums{};
  int count = 0;
  for (const point offset : {point{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-2, 0}, {2, 0}, {0, -2}, {0, 2}}) {
    point sample = at + offset;
    // The shift is by one width or height at most. In an area one pixel wide, a sample two steps
    // off is still outside afterwards and is dropped.
    if (options.wrap) {
      sample.x += area.width() * (int{sample.x < area.left} - int{sample.x > area.right});
      sample.y += area.height() * (int{sample.y < area.top} - int{sample.y > area.bottom});
    }
    if (!taken(sample)) continue;
    for (int index = 0; index < 4; ++index) sums[index] += std::bit_cast<channels>(imagepixel32(image, sample))[index];
    ++count;
  }

  auto mixed = std::bit_cast<channels>(imagepixel32(image, at));
  for (int index = 0; index < 4; ++index) {
    // The centre passed the test above, so count is at least 1. The mean is truncated before
    // blending, and a strength of 255 leaves just the mean.
    mixed[index] = (mixed[index] * (255 - options.strength) + sums[index] / count * options.strength) / 255;
  }
  auto result = std::bit_cast<pixel32>(mixed);
  // A result equal to the key would be skipped as a neighbour from then on, so 128 moves to 127.
  if (color_from_pixel(result) == options.key) --result.red;
  imagesetpixel(image, at, image.bits() == 8 ? to_pixel32(result.red) : result);
}

TEST(soften, matches_the_slow_way_on_random_pictures) {
  constexpr colorvalue grey = rgbcolor(128, 128, 128);
  dice random;
  for (int round = 0; round < 300; ++round) {
    tbasicimage actual = speckled_image(random, random.pick({8, 24, 32}), {14, 12}, grey);
    tbasicimage expected = actual;
    const rect area =
        rect::at({random.between(0, 2), random.between(0, 2)}, {random.between(1, 12), random.between(1, 10)});
    const soften_options options{
        .wrap = random.one_in(2), .strength = random.pick({255, 255, 90}), .key = random.pick({nocolor, grey})};

    ASSERT_TRUE(softenimagerect(actual, area, options));
    for (int y = area.top; y <= area.bottom; ++y) {
      for (int x = area.left; x <= area.right; ++x) soften_slowly(expected, {x, y}, area, options);
    }
    // The whole picture is compared, so a write outside the area fails too.
    ASSERT_TRUE(same_pixels(actual, expected)) << "round " << round;
  }
}

TEST(soften, reads_what_it_has_just_written) {
  tbasicimage row = grey_image(4, {255, 0, 0, 0});
  softenimage(row);
  // 255 / 3 = 85, then 85 / 4 = 21, then (85 + 21) / 4 = 26, then (26 + 21) / 3 = 15.
  EXPECT_THAT(bytes_of(row), ElementsAre(85, 21, 26, 15));
}

TEST(soften, steps_around_a_black_key_colour) {
  tbasicimage row = imagenew24(2, 1);
  imagesetpixel(row, {0, 0}, {1, 0, 0});
  imagesetpixel(row, {1, 0}, {0, 1, 0});
  softenimage(row, {.key = black_color});
  // Both means truncate to black, the key. Red cannot go below 0, so it becomes 1 instead.
  EXPECT_THAT(bytes_of(row), ElementsAre(0, 0, 1, 0, 0, 1));
}

}  // namespace
}  // namespace orvin
