/*
 * Runs the alpha and key colour functions on tiny images and compares the results with bytes
 * worked out by hand. Functions that change an image do so in place, so the tests read it back
 * with bytes_of. A 32-bit pixel shows there as blue, green, red, alpha.
 */
#include "imaging/alpha.h"

#include <gmock/gmock.h>

#include "imaging/access.h"
#include "support/samples/sample_images.h"

namespace orvin {
namespace {

using testing::ElementsAre;

TEST(alpha, statistics_cover_every_row) {
  const auto seen = alphastats(grey_image(1, {200, 255, 3}));
  ASSERT_TRUE(seen);
  EXPECT_EQ(std::tuple(seen->transparent_seen, seen->opaque_seen, seen->partial_seen), std::tuple(false, true, true));
  EXPECT_EQ(std::pair(seen->smallest, seen->largest), std::pair(3, 255));

  EXPECT_TRUE(isalltransparent(imagenew32(2, 2)));
  EXPECT_FALSE(isalltransparent(imagenew24(2, 2)));
  EXPECT_FALSE(isalltransparent(grey_image(1, {0, 1})));
  EXPECT_TRUE(lacksopaquealpha(grey_image(1, {0, 254})));
  EXPECT_FALSE(lacksopaquealpha(imagenew(16, 1, 1)));
}

TEST(alpha, scaling_never_makes_the_visible_vanish) {
  // At opacity 128 a value of 100 becomes 50, while 1 stays 1 even at opacity 0: just a true 0
  // stays 0. Opacities outside 0 to 255 count as the nearer end.
  const std::pair<int, std::vector<int>> cases[] = {
      {128, {0, 1, 50, 128}}, {0, {0, 1, 1, 1}}, {-7, {0, 1, 1, 1}}, {300, {0, 1, 100, 255}}};
  for (const auto& [opacity, expected] : cases) {
    tbasicimage mask = grey_image(4, {0, 1, 100, 255});
    EXPECT_TRUE(scaleimagealpha(mask, opacity));
    EXPECT_EQ(bytes_of(mask), expected) << opacity;
  }
}

TEST(alpha, moves_between_images_with_the_key_colour_cut_out) {
  const auto two_pixels = [](int bits) {
    tbasicimage image = imagenew(bits, 2, 1);
    imagesetpixel(image, {0, 0}, {5, 5, 5, 70});
    imagesetpixel(image, {1, 0}, {9, 9, 9, 80});
    return image;
  };
  struct transfer {
    int source_bits;
    int target_bits;
    std::optional<int> fixed_value;
    std::vector<int> target_bytes;
  };
  // Without a fixed value the second pixel gets the source's alpha, 80, or the level of an 8-bit
  // source, 9. A 24-bit target keeps its bytes, yet the call succeeds.
  const transfer cases[] = {
      {32, 8, {}, {0, 80}},    {32, 32, 33, {5, 5, 5, 0, 9, 9, 9, 33}},
      {24, 8, 33, {0, 255}},   {8, 32, {}, {5, 5, 5, 0, 9, 9, 9, 9}},
      {8, 8, 300, {255, 255}}, {32, 24, {}, {5, 5, 5, 9, 9, 9}},
  };
  for (const transfer& one : cases) {
    tbasicimage target = two_pixels(one.target_bits);
    EXPECT_TRUE(maskfromkeycolor(two_pixels(one.source_bits), target, first_pixel_key, one.fixed_value));
    EXPECT_EQ(bytes_of(target), one.target_bytes) << one.source_bits << " to " << one.target_bits;
  }

  tbasicimage narrow = grey_image(1, {4});
  EXPECT_FALSE(maskfromalpha(two_pixels(32), narrow));
  EXPECT_THAT(bytes_of(narrow), ElementsAre(4));
}

TEST(key_color, snaps_colours_that_are_near_on_every_channel) {
  tbasicimage picture = imagenew32(3, 1);
  imagesetpixel(picture, {0, 0}, {100, 110, 120, 1});
  imagesetpixel(picture, {1, 0}, {115, 95, 120, 2});
  imagesetpixel(picture, {2, 0}, {100, 110, 136, 3});
  // Without a key nothing may change, although a tolerance of 255 would cover every colour.
  ASSERT_TRUE(snapnearcolors(picture, nocolor, 255));
  // The second pixel is at most 15 away on a channel and takes the key's colour but keeps its
  // alpha; the third is 16 away on one channel and stays.
  ASSERT_TRUE(snapnearcolors(picture, first_pixel_key, 15));
  EXPECT_THAT(bytes_of(picture), ElementsAre(100, 110, 120, 1, 100, 110, 120, 2, 100, 110, 136, 3));

  tbasicimage grey = grey_image(3, {184, 185, 10});
  ASSERT_TRUE(snapnearcolors(grey, rgbcolor(10, 200, 0), 15));
  EXPECT_THAT(bytes_of(grey), ElementsAre(184, 200, 10));
}

}  // namespace
}  // namespace orvin
