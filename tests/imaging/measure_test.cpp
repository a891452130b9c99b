/*
 * Checks the colour count and the search for the smallest box around a picture's content. The box
 * is inclusive at both ends, and content is whatever differs from a background colour or, on
 * request, has alpha. Cropping uses the same box and returns it in the coordinates of the
 * uncropped picture.
 */
#include "imaging/measure.h"

#include <gmock/gmock.h>

#include "imaging/access.h"
#include "imaging/fill.h"
#include "support/samples/sample_images.h"

namespace orvin {
namespace {

TEST(colour_count, tells_colours_apart_but_not_alphas) {
  tbasicimage picture = imagenew32(6, 1);
  const pixel32 pixels[] = {{0, 0, 0, 9}, {1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {255, 255, 255, 255}};
  std::copy(std::begin(pixels), std::end(pixels), picture.row<pixel32>(0).begin());

  // The sixth pixel stays black and the first is black with another alpha, so six pixels hold five
  // colours. An unsupported depth counts as 0.
  EXPECT_EQ(countcolors(picture), 5);
  EXPECT_EQ(countcolors(grey_image(3, {4, 5, 4})), 2);
  EXPECT_EQ(countcolors(imagenew(16, 2, 2)), 0);
}

TEST(content_box, surrounds_what_differs_from_the_background) {
  const content_options on_white{.background = pixel_from_color(white_color)};
  tbasicimage picture = imagenew24(10, 9);
  imagefill(picture, white_color);
  // An empty picture gives its last column, so the box still holds some pixels.
  EXPECT_EQ(contentbox(picture, on_white), (rect{9, 0, 9, 8}));

  imagesetpixel(picture, {5, 7}, {});
  EXPECT_EQ(contentbox(picture, on_white), (rect{5, 7, 5, 7}));
  imagesetpixel(picture, {8, 2}, {});
  EXPECT_EQ(contentbox(picture, on_white), (rect{5, 2, 8, 7}));
}

TEST(content_box, takes_a_pixel_with_alpha_for_empty_only_when_asked_to_test_it) {
  tbasicimage picture = imagenew32(4, 4);
  imagesetpixel(picture, {1, 2}, {0, 0, 0, 1});
  EXPECT_EQ(contentbox(picture, {.test_alpha = true}), (rect{1, 2, 1, 2}));
  EXPECT_EQ(contentbox(picture, {}), imagerect(picture));
}

TEST(content_box, crops_and_marks_the_first_pixel) {
  tbasicimage picture = grey_image(4, {1, 1, 1, 1, 1, 5, 6, 1, 1, 7, 1, 1});
  EXPECT_EQ(crop_to_content(picture, {.background = {1, 1, 1}, .mark = true}), (rect{1, 1, 2, 2}));
  // The box holds 5, 6, 7, 1. Marking then overwrites the 5 with the background value 1.
  EXPECT_TRUE(same_pixels(picture, grey_image(2, {1, 6, 7, 1})));
}

}  // namespace
}  // namespace orvin
