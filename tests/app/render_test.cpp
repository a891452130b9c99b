/*
 * Checks `renderpng` against a plain second implementation. `convert_slowly` runs the stages one
 * after another, and over 300 random pictures both the decoded PNG and the returned output must
 * match it pixel for pixel. The other tests cover what that comparison leaves out: lower quality,
 * noise, sources without alpha, progress reports and running out of memory.
 */
#include "app/render.h"

#include <gmock/gmock.h>

#include "imaging/access.h"
#include "imaging/alpha.h"
#include "imaging/compose.h"
#include "imaging/effects/soften.h"
#include "imaging/feather.h"
#include "imaging/fill.h"
#include "imaging/measure.h"
#include "support/checks/judges.h"
#include "support/samples/sample_images.h"

namespace orvin {
namespace {

using testing::ElementsAre;

tbasicimage redrawn(const raster& image, reflection turn, composeeffects effects = {}) {
  tbasicimage copy = imagenew(image.bits(), image.width(), image.height());
  composearea(copy, fixed_box::of(imagerect(copy)).reflected(turn), image, imagerect(image), {.effects = effects});
  return copy;
}

/// The conversion at full quality, with a fresh picture for each stage.
tbasicimage convert_slowly(tbasicimage picture, colorvalue key, const render_settings& settings) {
  using enum render_option;
  EXPECT_TRUE(snapnearcolors(picture, settings.has(clean) ? key : nocolor, 15));

  // Feather counts only when something can fade, a key colour or the edge; otherwise it is 0
  // whatever the setting says.
  const bool fades = key != nocolor || settings.has(edge);
  tbasicimage mask = imagenew8(picture.width(), picture.height());
  // The mask comes from the picture before its colours change. After an invert, a white key would
  // no longer find the white pixels.
  EXPECT_TRUE(makefeathermaskborder(picture, mask, {key, fades ? settings.feather : 0, settings.has(edge)}));
  scaleimagealpha(mask, settings.opacity);

  const reflection turn{settings.has(mirror), settings.has(flip)};
  picture = redrawn(picture, turn, {settings.has(invert), settings.has(grey), settings.has(sepia)});
  if (settings.has(soften)) softenimage(picture);
  // The mask gets the same turn as the picture, but no colour effects, or its alpha values would
  // change.
  EXPECT_TRUE(maskfromalpha(redrawn(mask, turn), picture));
  return picture;
}

TEST(render, gives_the_pixels_of_the_slow_way_and_leaves_the_source_alone) {
  const colorvalue keys[] = {nocolor, first_pixel_key, 0xFFFFFF, 0x000000, 0x0000FF, 0x00FF00, 0xFF0000};
  dice random;
  for (int round = 0; round < 300; ++round) {
    const int style = random.between(0, render_settings::style_count - 1);
    const colorvalue blot = style >= 2 ? keys[style] : white_color;
    // The options are any mix of nine bits, 0 to 511, without noise, which `convert_slowly` has no
    // stage for.
    const render_settings settings{
        .style = static_cast<transparency_style>(style),
        .feather = random.pick({0, 1, 2, 3, 12}),
        .opacity = random.pick({255, 255, 128, 0}),
        .options = random.between(0, 511) & ~render_settings::bit_of(render_option::noise),
    };
    tbasicimage source = speckled_image(random, 32, {random.between(1, 30), random.between(1, 24)}, blot);
    // These two patches sit on either side of the limit of 15 in `snapnearcolors`. A channel of
    // 255 becomes 240 here, 15 away, and 239 in the next, 16 away.
    imagefillrect(source, {2, 1, 4, 3}, blot ^ rgbcolor(15, 2, 9));
    imagefillrect(source, {5, 1, 6, 3}, blot ^ rgbcolor(16, 0, 0));
    const tbasicimage before = source;

    const auto rendered = renderpng(source, settings);
    ASSERT_TRUE(rendered);
    const tbasicimage expected = convert_slowly(source, keys[style], settings);
    ASSERT_TRUE(same_pixels(libpng_read(rendered->pngbytes).value(), expected)) << "round " << round;
    ASSERT_TRUE(same_pixels(rendered->output, expected)) << "round " << round;
    ASSERT_TRUE(same_pixels(source, before)) << "round " << round;
  }
}

TEST(render, keeps_fewer_colours_at_lower_quality_and_a_solid_picture_solid) {
  tbasicimage source = imagenew32(256, 1);
  for (int x = 0; x < source.width(); ++x) imagesetpixel(source, {x, 0}, to_pixel32(static_cast<pixel8>(x)));

  int colors_before = max_int;
  for (int quality = render_settings::max_quality; quality >= 0; --quality) {
    const auto rendered = renderpng(source, {.quality = quality});
    ASSERT_TRUE(rendered);
    EXPECT_EQ(alphastats(rendered->output)->smallest, 255) << quality;
    const int colors = countcolors(rendered->output);
    EXPECT_LT(colors, colors_before) << quality;
    colors_before = colors;
  }
}

TEST(render, gives_transparency_to_a_source_that_has_no_alpha) {
  const auto rendered = renderpng(grey_image(2, {255, 40}), {.style = transparency_style::white, .feather = 0});
  ASSERT_TRUE(rendered);
  // Four bytes a pixel, alpha last: the white one keeps its colour and gets alpha 0, while 40
  // stays opaque.
  EXPECT_THAT(bytes_of(rendered->output), ElementsAre(255, 255, 255, 0, 40, 40, 40, 255));
}

TEST(render, adds_noise_after_the_key_colour_was_found) {
  tbasicimage source = imagenew32(40, 40);
  imagefill(source, rgbcolor(100, 100, 100));
  const auto rendered = renderpng(
      source, {.style = transparency_style::top_left, .options = render_settings::bit_of(render_option::noise)});
  ASSERT_TRUE(rendered);
  // Noise added first would have moved pixels away from the key and left them opaque. The colour
  // count shows that noise was added at all.
  EXPECT_TRUE(isalltransparent(rendered->output));
  EXPECT_EQ(countcolors(rendered->output), 31);
}

TEST(render, reports_each_stage_and_ends_at_zero_also_when_memory_runs_out) {
  std::vector<int> reported;
  EXPECT_TRUE(renderpng(imagenew32(2, 2), {}, [&](int percent) { reported.push_back(percent); }));
  EXPECT_THAT(reported, ElementsAre(10, 30, 40, 50, 60, 70, 90, 100, 0));

  reported.clear();
  const auto starved = renderpng(imagenew32(2, 2), {}, [&](int percent) {
    reported.push_back(percent);
    // The exception must not leave `renderpng`: it becomes an error status, and the closing 0 is
    // still reported.
    if (percent == 40) throw std::bad_alloc();
  });
  EXPECT_EQ(starved.outcome(), status(error::out_of_memory));
  EXPECT_THAT(reported, ElementsAre(10, 30, 40, 0));

  EXPECT_FALSE(renderpng(imagenew(16, 2, 2), {}));
}

}  // namespace
}  // namespace orvin
