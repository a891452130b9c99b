/*
 * Checks windows and cursors against a test host that records what is presented and can post
 * events. Showing or changing a window queues events, and dispatch_event handles one at a time
 * until it returns false. Pixels are compared as blue, green, red and alpha, read from the
 * window's own contents or from a capture of the screen.
 */
#include "platform/display/window.h"

#include <gmock/gmock.h>

#include <array>

#include "platform/display/cursor.h"
#include "platform/display/screen.h"
#include "support/checks/printers.h"
#include "support/worlds/test_host.h"

namespace orvin::platform {
namespace {

using testing::ElementsAre;

std::array<int, 4> pixel_at(const bitmap& picture, point place) {
  // Rows follow each other without padding, 4 bytes a pixel: place (1, 1) in a picture 4 wide
  // begins at byte 20. The place is not checked against the size.
  const auto pixel = picture.bgra.begin() + (place.y * picture.size.width + place.x) * 4;
  return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

TEST(window, presents_only_the_given_areas_from_either_depth_and_ignores_alpha) {
  test_host host;
  window shown;
  shown.set_bounds(rect::at({50, 60}, {4, 4}));
  shown.show();
  // Empties the queue that show has filled, so that later presents are the only ones recorded.
  while (dispatch_event()) {
  }

  // Each row has two pixels of 3 bytes and one byte of padding, hence the stride of 7. The pixel
  // at (1, 1) is 10, 11, 12.
  const std::uint8_t padded_24[] = {1, 2, 3, 4, 5, 6, 0, 7, 8, 9, 10, 11, 12, 0};
  const rect areas[] = {{1, 1, 90, 90}, {-9, -9, -1, -1}};
  shown.present({.data = padded_24, .size = {2, 2}, .bits = 24, .stride = 7}, areas);
  const bitmap clear_32 = {{1, 1}, {200, 100, 50, 0}};
  shown.present(clear_32.view(), std::array{rect{0, 0, 0, 0}});
  // The first area is cut to the 2 by 2 picture and the second, wholly outside it, is dropped.
  EXPECT_THAT(host.take_presented(), ElementsAre(rect{1, 1, 1, 1}, rect{0, 0, 0, 0}));

  shown.set_bounds(rect::at({50, 60}, {9, 9}));
  // Growing the window keeps its contents. The alpha of 0 has become 255, and a pixel not
  // presented is opaque black.
  EXPECT_THAT(pixel_at(shown.contents(), {0, 0}), ElementsAre(200, 100, 50, 255));
  EXPECT_THAT(pixel_at(shown.contents(), {1, 1}), ElementsAre(10, 11, 12, 255));
  EXPECT_THAT(pixel_at(shown.contents(), {1, 0}), ElementsAre(0, 0, 0, 255));
  // The capture starts at (40, 40) and the window at (50, 60), so window pixel (1, 1) lies at (11,
  // 21).
  EXPECT_THAT(pixel_at(capture_screen({40, 40, 70, 70}).value(), {11, 21}), ElementsAre(10, 11, 12, 255));
}

TEST(window, fills_the_work_area_when_maximised_and_comes_back) {
  const test_host host;
  constexpr rect normal = rect::at({30, 40}, {500, 400});
  window shown;
  shown.set_bounds(normal);
  shown.show();
  for (const window_state state : {window_state::maximised, window_state::normal}) {
    shown.set_state(state);
    EXPECT_EQ(shown.state(), state);
    // The edges are inclusive, so 1919 and 1079 mean 1920 by 1080. The state and the bounds must
    // be right at once, and the events handled afterwards must not undo them.
    EXPECT_EQ(shown.bounds(), (state == window_state::maximised ? rect{0, 0, 1919, 1079} : normal));
    while (dispatch_event()) {
    }
    EXPECT_EQ(shown.state(), state);
  }
}

TEST(window, may_be_destroyed_by_its_own_handler_and_takes_its_events_with_it) {
  test_host host;
  auto doomed = std::make_unique<window>();
  int handled = 0;
  doomed->set_event_handler([&](const event& /*event*/) {
    // The handler destroys its own window and goes on to count, so dispatching has to keep the
    // running handler alive until it returns. The second close event disappears with the window.
    doomed.reset();
    ++handled;
  });
  host.post({.kind = event_kind::close});
  host.post({.kind = event_kind::close});
  EXPECT_TRUE(dispatch_event());
  EXPECT_FALSE(dispatch_event());
  EXPECT_EQ(handled, 1);
}

TEST(cursor, falls_back_to_the_system_arrow_without_a_usable_frame) {
  const test_host host;
  // 300 by 1 pixels need exactly these 1200 bytes. The hot spot lies outside the frame, and the
  // cursor is still accepted.
  const std::vector<bitmap> frames(2, bitmap{{300, 1}, std::vector<std::uint8_t>(1200, 255)});
  EXPECT_TRUE(set_cursor(frames, {900, -4}, 100));
  EXPECT_EQ(cursor_frame_count(), 2);
  EXPECT_FALSE(set_cursor(std::vector<bitmap>(1), {}));
  EXPECT_EQ(cursor_frame_count(), 0);
}

}  // namespace
}  // namespace orvin::platform
