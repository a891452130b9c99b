/*
 * Shows a known picture in a window that fills a 64 x 48 test screen, then reads it back by pixel
 * and as a copy.
 */
#include "imaging/host/screen.h"

#include <gtest/gtest.h>

#include "imaging/access.h"
#include "imaging/fill.h"
#include "imaging/host_pixels.h"
#include "support/worlds/test_host.h"

namespace orvin {
namespace {

TEST(screen_capture, reads_the_nearest_pixels_that_are_on_the_screen) {
  constexpr colorvalue orange = rgbcolor(255, 128, 0);
  constexpr colorvalue teal = rgbcolor(0, 128, 130);
  test_host host({.screen = {64, 48}});
  tbasicimage shown = imagenew24(64, 48);
  imagefillrect(shown, {0, 0, 0, 0}, orange);
  imagefillrect(shown, {63, 47, 63, 47}, teal);

  const rect whole[] = {imagerect(shown)};
  platform::window window;
  window.set_bounds(whole[0]);
  window.show();
  window.present(host_view(shown), whole);

  EXPECT_EQ(screenpixel({-10, -10}), orange);
  // The pointer is far to the right, so the read moves back to the last column, x = 63.
  host.place_pointer({500, 47});
  EXPECT_EQ(screenpixel(), teal);

  tbmp copy;
  // An empty size copies the whole screen, and the start at (5, 5) is then ignored.
  ASSERT_TRUE(copyscreen({5, 5}, {0, 0}, copy));
  EXPECT_EQ(copy.size(), shown.size());
  EXPECT_EQ(imagepixel(copy, {63, 47}), teal);

  tbasicimage mask = imagenew8(1, 1);
  // An 8-bit target is refused and keeps its size.
  EXPECT_FALSE(copyscreen({}, {4, 4}, mask));
  EXPECT_EQ(mask.size(), (extent{1, 1}));
}

}  // namespace
}  // namespace orvin
