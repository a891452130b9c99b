/*
 * Checks an enlarger that draws each source pixel as a shaded square block. The expected values
 * pin down block size, shading, frame and key handling, and the target is resized by the call, so
 * it may start at 1 x 1 or be the source itself.
 */
#include "imaging/effects/beads.h"

#include <gmock/gmock.h>

#include "imaging/access.h"
#include "imaging/fill.h"
#include "support/samples/sample_images.h"

namespace orvin {
namespace {

TEST(beads, shade_each_pixel_and_keep_clear_of_the_key_colour) {
  tbasicimage picture = grey_image(2, {200, 208});
  ASSERT_TRUE(beadenlarge(picture, picture, {.key = rgbcolor(208, 0, 0)}));
  // The 208 block is the key and stays flat. Shading the 200 block passes from 207 to 217 without
  // landing on 208, which would read as key.
  EXPECT_TRUE(same_pixels(picture, grey_image(8, {207, 217, 213, 207, 208, 208, 208, 208,  //
                                                  185, 239, 231, 213, 208, 208, 208, 208,  //
                                                  192, 223, 247, 217, 208, 208, 208, 208,  //
                                                  191, 186, 182, 191, 208, 208, 208, 208})));
}

TEST(beads, scale_up_inside_a_frame) {
  constexpr colorvalue blue = rgbcolor(0, 0, 255);
  tbasicimage source = imagenew24(3, 2);
  imagefill(source, rgbcolor(255, 0, 0));
  tbasicimage target = imagenew32(1, 1);
  ASSERT_TRUE(beadenlarge(source, target, {.scale = 2, .background = blue, .border = true}));

  // A block is 4 x scale wide and the frame adds one pixel per side: 3 x 8 + 2 = 26 and 2 x 8 + 2
  // = 18.
  EXPECT_EQ(target.size(), (extent{26, 18}));
  EXPECT_EQ(imagepixel(target, {0, 0}), blue);
  EXPECT_EQ(imagepixel(target, {25, 17}), blue);
  EXPECT_EQ(imagepixel(target, {5, 5}), rgbcolor(255, 0, 0));
  EXPECT_EQ(imagepixel(target, {4, 8}), rgbcolor(238, 0, 0));
}

TEST(beads, cut_out_the_key_colour_unless_the_source_asks_to_keep_its_own_alpha) {
  tbasicimage source = imagenew32(1, 1);
  imagesetpixel(source, {0, 0}, {100, 100, 100, 90});
  tbasicimage target = imagenew32(1, 1);
  const bead_options options{.key = first_pixel_key, .border = true};

  ASSERT_TRUE(beadenlarge(source, target, options));
  EXPECT_EQ(imagepixel32(target, {1, 1}), (pixel32{100, 100, 100, 0}));

  // With this option set, the pixel is shaded to 104 and keeps alpha 90, though it still matches
  // the key.
  source.info().option = alpha_option;
  ASSERT_TRUE(beadenlarge(source, target, options));
  EXPECT_EQ(imagepixel32(target, {1, 1}), (pixel32{104, 104, 104, 90}));
  EXPECT_EQ(imagepixel32(target, {0, 0}).alpha, 0);
}

}  // namespace
}  // namespace orvin
