/*
 * Exercises the timer registry by scanning it at chosen times on the host's clock. The handlers
 * count their runs, and a hook inside one of them changes or scans the registry while a scan is
 * under way. A new timer with an interval is due at the first scan, so the counts usually start at
 * one after a scan at zero.
 */
#include "core/system/timers.h"

#include <gmock/gmock.h>

#include <functional>

#include "core/tracking.h"
#include "support/worlds/test_host.h"

namespace orvin {
namespace {

struct owner {
  void tick() {
    ++ticks;
    if (then) then();
  }
  void tock() { ++tocks; }

  int ticks = 0;
  int tocks = 0;
  std::function<void()> then = {};
};

class timers : public testing::Test {
protected:
  // Gives what scantimers returns: the shortest interval in use, or 100 when no timer has one.
  std::int64_t scan_after(std::int64_t milliseconds) {
    host.step_clock(milliseconds);
    return scantimers(host.now());
  }

  test_host host;
  owner first;
  owner second;
};

TEST_F(timers, are_known_by_owner_and_handler) {
  addtimer<&owner::tick>(first, 80);
  // The same owner and handler name the same timer, so this changes 80 to 70 and adds nothing.
  addtimer<&owner::tick>(first, 70);
  addtimer<&owner::tock>(first, 90);
  addtimer<&owner::tick>(second, 90);
  EXPECT_EQ(live_count(object_kind::timer), 3);
  EXPECT_EQ(scan_after(0), 70);

  EXPECT_TRUE(removetimer<&owner::tick>(first));
  EXPECT_FALSE(removetimer<&owner::tick>(first));
  EXPECT_FALSE(updatetimer<&owner::tick>(first, 5));
  scan_after(90);
  EXPECT_THAT((std::array{first.ticks, first.tocks, second.ticks}), testing::ElementsAre(1, 2, 2));
}

TEST_F(timers, take_a_shorter_interval_at_once_and_a_longer_one_after_the_wait) {
  addtimer<&owner::tick>(first, 50);
  scan_after(0);
  scan_after(10);
  // The timer last ran at 0 and would be due at 50. With an interval of 1 the scan at 10 already
  // runs it.
  updatetimer<&owner::tick>(first, 1);
  scan_after(0);
  EXPECT_EQ(first.ticks, 2);

  // The wait of 1 ms under way still ends at 11, which gives the third run. The new wait counts
  // from there, so the scan at 60 comes 1 ms too early.
  updatetimer<&owner::tick>(first, 50);
  scan_after(1);
  scan_after(49);
  EXPECT_EQ(first.ticks, 3);
}

TEST_F(timers, without_an_interval_never_run_but_fill_the_registry) {
  std::vector<owner> sleepers(max_timers);
  for (owner& sleeper : sleepers) ASSERT_TRUE(addtimer<&owner::tick>(sleeper, 0));
  EXPECT_FALSE(addtimer<&owner::tick>(first, 10));
  EXPECT_EQ(scan_after(1000), 100);
  EXPECT_EQ(sleepers.front().ticks, 0);
}

TEST_F(timers, do_not_run_inside_themselves_and_outlive_their_failures) {
  first.then = [&] {
    // By this inner scan the interval of 10 has passed again, yet the running timer is left alone.
    // The exception that follows does not remove it either, as the later second run shows.
    scan_after(10);
    throw std::bad_alloc();
  };
  addtimer<&owner::tick>(first, 10);
  addtimer<&owner::tick>(second, 10);
  scan_after(0);
  EXPECT_EQ(first.ticks, 1);
  EXPECT_EQ(second.ticks, 1);
  scan_after(0);
  EXPECT_EQ(first.ticks, 2);
}

TEST_F(timers, may_remove_themselves_and_add_others_while_running) {
  first.then = [&] {
    removetimer<&owner::tick>(first);
    // The slot of the running timer is not free for reuse yet. The new timer lands behind it,
    // where the same scan still reaches it.
    addtimer<&owner::tick>(second, 10);
  };
  addtimer<&owner::tick>(first, 10);
  scan_after(0);
  EXPECT_EQ(second.ticks, 1) << "it took a later slot, not the busy one";
  scan_after(10);
  EXPECT_EQ(first.ticks, 1);
}

}  // namespace
}  // namespace orvin
