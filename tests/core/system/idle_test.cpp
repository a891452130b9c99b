/*
 * Checks the idle times and the slower repaints of eco mode. The tests step the host's clock by
 * hand, so the expected times and counts are exact.
 */
#include "core/system/idle.h"

#include <gmock/gmock.h>

#include <array>

#include "support/worlds/test_host.h"

namespace orvin {
namespace {

using testing::ElementsAre;

TEST(idle_times, each_count_their_own_kinds_of_input) {
  test_host host;
  const auto idle_times_after = [&](const std::function<void()>& input) {
    reset_input_marks();
    // Called for its effect: the pointer's idle time then counts from here.
    static_cast<void>(cursoridletime());
    host.step_clock(100);
    input();
    return std::array{keyidletime(), inputidletime(), useridletime(), cursoridletime()};
  };
  EXPECT_THAT(idle_times_after(markkeyinput), ElementsAre(0, 0, 0, 100));
  // These count as input but not as a key, so only the key's time goes on.
  for (const auto mark : {markbuttoninput, markwheelinput, marksystemtimer}) {
    EXPECT_THAT(idle_times_after(mark), ElementsAre(100, 0, 0, 100));
  }
  EXPECT_THAT(idle_times_after(markmoveinput), ElementsAre(100, 100, 0, 100));
  EXPECT_THAT(idle_times_after([&] { host.place_pointer({5, 5}); }), ElementsAre(100, 100, 0, 0));
}

TEST(eco_mode, slows_repaints_after_half_a_minute_and_again_after_ten) {
  test_host host;
  std::int64_t deadline = 0;
  const auto repaints_in_two_seconds = [&] {
    int repaints = 0;
    // Twenty steps of 100 ms make the two seconds.
    for (int i = 0; i < 20; ++i, host.step_clock(100)) repaints += ecomodepermits(deadline) ? 1 : 0;
    return repaints;
  };
  set_eco_mode(true);
  EXPECT_EQ(repaints_in_two_seconds(), 20);
  host.step_clock(45'000);
  // Four repaints are one every 500 ms; after ten minutes it is one a second.
  EXPECT_EQ(repaints_in_two_seconds(), 4);
  host.step_clock(600'000);
  EXPECT_EQ(repaints_in_two_seconds(), 2);
  set_eco_mode(false);
  // Switching the mode off restores the full rate, although there was still no input.
  EXPECT_EQ(repaints_in_two_seconds(), 20);
}

}  // namespace
}  // namespace orvin
