/*
 * Checks the basic image and bitmap types: creation, resizing, copying, locking, pixel access and
 * splitting into cells. Creation corrects odd arguments but throws when the size is too large,
 * whereas resizing returns false and leaves the image alone. A bitmap adds locks, and while one is
 * held, calls that would change the bitmap fail.
 */
#include "imaging/image.h"

#include <gmock/gmock.h>

#include "imaging/access.h"
#include "imaging/fill.h"
#include "support/samples/sample_images.h"

namespace orvin {
namespace {

using testing::Each;
using testing::ElementsAre;

TEST(image, mends_odd_depths_and_sizes) {
  const tbasicimage image = imagenew(12, 0, -5);
  EXPECT_EQ(image.bits(), 24);
  EXPECT_EQ(image.size(), (extent{1, 1}));

  EXPECT_EQ(bmpnew(8, 2, 2).bits(), 32);
  // Nine 1-bit pixels need two bytes, and each 15-bit pixel takes two.
  EXPECT_EQ(bmpnew(1, 9, 2).stride(), 2U);
  EXPECT_EQ(bmpnew(15, 3, 2).stride(), 6U);
}

TEST(image, keeps_its_pixels_in_the_same_format_and_shows_no_old_ones_in_a_new_one) {
  tbasicimage image = imagenew24(4, 4);
  imagefill(image, white_color);

  ASSERT_TRUE(image.resize(4, 4));
  EXPECT_THAT(bytes_of(image), Each(255));
  // The new shape has the same 16 pixels, so the old bytes would fit exactly; they must be cleared
  // all the same.
  ASSERT_TRUE(image.resize(2, 8));
  EXPECT_THAT(bytes_of(image), Each(0));
}

TEST(image, refuses_more_pixels_than_the_limit_and_stays_as_it_was) {
  tbasicimage image = grey_image(2, {7, 8});
  // The limit is 2^14 x 2^13 pixels, and one more row goes over it.
  EXPECT_FALSE(image.resize(1 << 14, (1 << 13) + 1));
  // This product is 2^32, which would wrap to 0 in 32-bit arithmetic and pass the check.
  EXPECT_FALSE(image.resize(1 << 16, 1 << 16));
  EXPECT_FALSE(bmpensuresize(image, max_int, max_int));
  EXPECT_THAT(bytes_of(image), ElementsAre(7, 8));

  EXPECT_THROW((void)imagenew32(max_int, max_int), std::bad_alloc);
  EXPECT_TRUE(within_pixel_limit(1 << 14, 1 << 13));
}

TEST(image, copies_are_independent_and_all_are_counted) {
  // Counted relative to the start, as other images may be alive already.
  const int before = live_count(object_kind::image);
  {
    tbasicimage first = grey_image(1, {7});
    first.info().cells = 3;
    const tbasicimage second = first;
    imagefill(first, white_color);

    EXPECT_THAT(bytes_of(second), ElementsAre(7));
    EXPECT_EQ(second.info().cells, 3);
    EXPECT_EQ(live_count(object_kind::image), before + 2);
  }
  EXPECT_EQ(live_count(object_kind::image), before);
}

TEST(image, grows_with_room_to_spare_only_when_it_is_short) {
  tbmp bitmap = bmpnew24(100, 100);
  ASSERT_TRUE(bmpensuresize(bitmap, 100, 40));
  EXPECT_EQ(bitmap.size(), (extent{100, 100}));
  ASSERT_TRUE(bmpensuresize(bitmap, 150, 50));
  // When either side is short, both become the request plus 100: 150 + 100 by 50 + 100.
  EXPECT_EQ(bitmap.size(), (extent{250, 150}));
}

TEST(bitmap, cannot_change_until_the_last_lock_is_gone) {
  tbmp bitmap;
  {
    const auto outer = bitmap.lock();
    { const auto inner = bitmap.lock(); }
    EXPECT_FALSE(bitmap.setwidth(5));
    EXPECT_FALSE(bitmap.assign(imagenew32(2, 2)));
    EXPECT_FALSE(bitmap.adopt(imagenew32(2, 2)));
  }
  EXPECT_TRUE(bitmap.setwidth(5));
}

TEST(bitmap, takes_a_picture_without_any_alpha_as_opaque) {
  tbmp bitmap;
  tbasicimage picture = imagenew32(2, 1);
  ASSERT_TRUE(bitmap.assign(picture));
  EXPECT_THAT(bytes_of(bitmap), ElementsAre(0, 0, 0, 255, 0, 0, 0, 255));

  // One alpha above 0 is enough for all of them to be kept, including the 0 of the first pixel.
  imagesetpixel(picture, {1, 0}, {1, 2, 3, 4});
  ASSERT_TRUE(bitmap.assign(picture));
  EXPECT_TRUE(same_pixels(bitmap, picture));
}

TEST(pixel_access, converts_to_and_from_each_depth_and_ignores_the_outside) {
  const std::pair<int, pixel32> cases[] = {
      {8, {0x30, 0x30, 0x30, 255}}, {16, {}}, {24, {0x30, 0x20, 0x10, 255}}, {32, {0x30, 0x20, 0x10, 9}}};
  for (const auto& [bits, expected] : cases) {
    tbasicimage image = imagenew(bits, 3, 2);
    // In tightly packed rows, (3, 0) would land on (0, 1) and (-1, 1) on (2, 0). The last two
    // checks read those pixels to show that they stayed black.
    for (const point position : {point{2, 1}, point{3, 0}, point{-1, 1}}) {
      imagesetpixel(image, position, {0x30, 0x20, 0x10, 9});
    }
    EXPECT_EQ(imagepixel32(image, {2, 1}), expected) << bits;
    EXPECT_EQ(imagepixel32(image, {2, 2}), pixel32{}) << bits;
    EXPECT_EQ(imagepixel(image, {0, 1}), black_color) << bits;
    EXPECT_EQ(imagepixel(image, {2, 0}), black_color) << bits;
  }
}

TEST(cells, lie_side_by_side_and_can_be_cut_down_to_the_first) {
  tbasicimage strip = grey_image(7, {1, 2, 3, 4, 5, 6, 7, 11, 12, 13, 14, 15, 16, 17});
  strip.info() = {.formatname = "GIF", .cells = 3};
  EXPECT_EQ(cellrect(strip, 1), (rect{2, 0, 3, 1}));
  // Cells are 7 / 3 = 2 pixels wide, with the seventh column left over. An index past the end
  // gives the last cell.
  EXPECT_EQ(cellrect(strip, 7), (rect{4, 0, 5, 1}));

  ASSERT_TRUE(reducetofirstcell(strip));
  EXPECT_TRUE(same_pixels(strip, grey_image(2, {1, 2, 11, 12})));
  EXPECT_EQ(strip.info(), (tanimationinformation{.formatname = "GIF"}));
}

}  // namespace
}  // namespace orvin
