/*
 * Checks copying pictures to the clipboard and pasting them back, run against a test host so that
 * each test has a clipboard to work on. Copying may resize, mirror and recolour the picture on the
 * way; pasting replaces the target's pixels and resets its cell count. A failed call leaves both
 * the clipboard and the target as they were.
 */
#include "imaging/host/clipboard.h"

#include <gmock/gmock.h>

#include "imaging/access.h"
#include "imaging/fill.h"
#include "platform/display/clipboard.h"
#include "support/samples/sample_images.h"
#include "support/worlds/test_host.h"

namespace orvin {
namespace {

using testing::ElementsAre;

class picture_clipboard : public testing::Test {
protected:
  test_host host;
  tbasicimage pasted = imagenew32(1, 1);
};

TEST_F(picture_clipboard, carries_a_picture_with_its_alpha) {
  dice random;
  const tbasicimage picture = speckled_image(random, 32, {9, 7}, white_color);
  // A stale cell count would split the pasted picture into cells, so the paste has to set it back
  // to 1.
  pasted.info().cells = 4;

  ASSERT_TRUE(clipcopyimage(picture));
  EXPECT_TRUE(cliphasimage());
  ASSERT_TRUE(clippasteimage(pasted));
  EXPECT_TRUE(same_pixels(pasted, picture));
  EXPECT_EQ(pasted.info().cells, 1);
}

TEST_F(picture_clipboard, takes_a_bitmap_without_any_alpha_as_opaque) {
  // The only alpha is 0, which is taken as a format without alpha, not as a fully clear picture.
  const std::uint8_t bytes[] = {1, 2, 3, 0};
  ASSERT_TRUE(platform::set_clipboard_picture({.data = bytes, .size = {1, 1}}));
  ASSERT_TRUE(clippasteimage(pasted));
  EXPECT_THAT(bytes_of(pasted), ElementsAre(1, 2, 3, 255));
}

TEST_F(picture_clipboard, changes_nothing_when_it_fails) {
  ASSERT_TRUE(platform::set_clipboard_text("words"));
  imagefill(pasted, white_color);

  EXPECT_FALSE(clipcopyimage(imagenew(16, 2, 2)));
  EXPECT_FALSE(clipcopyimage(pasted, {.size = {max_int, max_int}}));
  EXPECT_FALSE(cliphasimage());
  EXPECT_FALSE(clippasteimage(pasted));
  EXPECT_EQ(imagepixel(pasted, {0, 0}), white_color);
  EXPECT_EQ(platform::clipboard_text(), "words");
}

TEST_F(picture_clipboard, copies_with_effects_that_spare_the_key_colour) {
  ASSERT_TRUE(clipcopyimage(
      grey_image(2, {10, 20}),
      {.size = {0, 2}, .effects = {.invert = true}, .turn = {.mirror = true}, .feather = {.key = first_pixel_key}}));
  ASSERT_TRUE(clippasteimage(pasted));
  EXPECT_EQ(imagepixel32(pasted, {0, 1}), (pixel32{235, 235, 235, 255}));
  EXPECT_EQ(imagepixel32(pasted, {1, 1}), (pixel32{10, 10, 10, 0}));
}

TEST_F(picture_clipboard, fits_a_given_picture_as_asked) {
  // A side of 0 or less follows from the other side and may enlarge the picture; with both sides
  // given it can only shrink. With both at 0 the target keeps its own 7 x 3.
  const std::pair<std::optional<extent>, extent> cases[] = {
      {std::nullopt, {400, 200}},    {extent{100, 0}, {100, 50}},    {extent{-1, 400}, {800, 400}},
      {extent{100, 100}, {100, 50}}, {extent{900, 900}, {400, 200}}, {extent{5, 900}, {5, 2}},
      {extent{0, 0}, {7, 3}},
  };
  for (const auto& [fit, expected] : cases) {
    tbasicimage target = imagenew24(7, 3);
    ASSERT_TRUE(clippasteimageex(target, imagenew32(400, 200), fit));
    EXPECT_EQ(target.size(), expected);
    EXPECT_EQ(target.bits(), 24);
  }
}

}  // namespace
}  // namespace orvin
