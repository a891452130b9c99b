/*
 * Decodes the pictures that the program carries and checks each for what its place needs: the
 * size, a transparent corner, or a background that a conversion can remove.
 */
#include "app/content.h"

#include <gtest/gtest.h>

#include "app/render.h"
#include "imaging/access.h"
#include "imaging/codecs/image_io.h"
#include "look/icons.h"
#include "look/places/custom_icons.h"

namespace orvin {
namespace {

tbasicimage decoded(byte_view file) {
  tbasicimage image = imagenew32(1, 1);
  EXPECT_TRUE(imageread(image, file));
  return image;
}

TEST(content, every_picture_is_fit_for_its_use) {
  EXPECT_EQ(decoded(sample_clouds()).size(), (extent{800, 600}));
  EXPECT_EQ(decoded(splash_logo()).size(), (extent{32, 32}));
  EXPECT_EQ(imagepixel32(decoded(program_icon()), {0, 0}).alpha, alpha_transparent);
  EXPECT_NE(addcustomicon(1, samples_folder_picture()), icon_id::none);
  // The icon went into a list that outlives this test, so it is taken out again.
  clear_custom_icons();
}

TEST(content, white_with_clean_takes_away_the_background_of_the_rose) {
  const auto cut_out = renderpng(decoded(sample_rose()), {.style = transparency_style::white,
                                                          .options = render_settings::bit_of(render_option::clean)});
  ASSERT_TRUE(cut_out);
  // The third point lies well inside the picture, so clearing only the corners would not pass.
  for (const point outside : {point{0, 0}, {799, 599}, {320, 400}}) {
    EXPECT_EQ(imagepixel32(cut_out->output, outside).alpha, alpha_transparent);
  }
  EXPECT_EQ(imagepixel32(cut_out->output, {430, 170}).alpha, alpha_opaque);
}

}  // namespace
}  // namespace orvin
