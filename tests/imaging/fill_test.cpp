/*
 * Checks solid and gradient fills by their raw bytes. Rectangles are cut to the image, and drawing
 * nothing still counts as success, while a depth that cannot be filled returns false.
 */
#include "imaging/fill.h"

#include <gmock/gmock.h>

#include "support/samples/sample_images.h"

namespace orvin {
namespace {

using testing::ElementsAre;

TEST(fill, spreads_a_gradient_over_the_rows_that_are_in_the_image) {
  tbasicimage column = imagenew8(1, 4);
  EXPECT_TRUE(imagefillgradient(column, {min_int, -50, max_int, max_int}, black_color, white_color));
  // The blend is spread over the four visible rows, not the huge rectangle: 255 x 1 / 4 rounds to
  // 64, and the last row reaches full white.
  EXPECT_THAT(bytes_of(column), ElementsAre(64, 128, 191, 255));
}

TEST(fill, draws_nothing_outside_or_without_a_colour) {
  tbasicimage row = imagenew8(3, 1);
  EXPECT_TRUE(imagefillrect(row, {3, 0, 9, 0}, white_color));
  EXPECT_TRUE(imagefill(row, nocolor));
  // Without a second colour the first one fills the rectangle evenly.
  EXPECT_TRUE(imagefillgradient(row, {1, 0, 1, 0}, rgbcolor(0, 7, 0), nocolor));
  EXPECT_THAT(bytes_of(row), ElementsAre(0, 7, 0));
}

TEST(fill, packs_the_colour_for_each_depth) {
  const std::pair<int, std::vector<int>> cases[] = {
      {8, {248}}, {16, {0x3F, 0x08}}, {24, {16, 8, 248}}, {32, {16, 8, 248, 255}}};
  for (const auto& [bits, expected] : cases) {
    tbasicimage image = imagenew(bits, 1, 1);
    EXPECT_TRUE(imagefill(image, rgbcolor(248, 8, 16)));
    EXPECT_EQ(bytes_of(image), expected) << bits;
  }
  tbmp monochrome = bmpnew(1, 8, 1);
  EXPECT_FALSE(imagefill(monochrome, white_color));
}

}  // namespace
}  // namespace orvin
