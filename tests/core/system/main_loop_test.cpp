/*
 * Drives the main loop on a test host with its own clock, which moves by explicit steps, by waits
 * and by run_for. Two tests turn off the host's loop entry and call runmainloop themselves; the
 * others work on a default host and call ticks and pumps directly or let the host run for a while.
 * Close requests, busy systems, queued events and timers are judged by what the loop does at a
 * given time on that clock.
 */
#include "core/system/main_loop.h"

#include <gmock/gmock.h>

#include <stdexcept>

#include "core/system/hooks.h"
#include "core/system/shell.h"
#include "core/system/timers.h"
#include "support/worlds/test_host.h"

namespace orvin {
namespace {

using platform::event_kind;

struct run_counter {
  void count() { ++runs; }
  int runs = 0;
};

// Busy from the start, so registering it is enough to hold back a quit until a test sets the depth
// to zero.
struct fake_system final : busy_source {
  int busydepth() const override { return depth; }
  int depth = 1;
};

/// Ticks once a millisecond without pumping, and gives how often a timer of this interval ran.
int runs_in(test_host& host, int milliseconds, int interval) {
  run_counter counter;
  addtimer<&run_counter::count>(counter, interval);
  // The clock steps after each tick, so ticks fall at 0 to milliseconds - 1 and the next call
  // starts on fresh time.
  for (int passed = 0; passed < milliseconds; ++passed, host.step_clock(1)) systemtick();
  removetimer<&run_counter::count>(counter);
  return counter.runs;
}

TEST(main_loop, shows_the_form_runs_until_it_is_closed_and_destroys_it) {
  test_host host({.enter_loop = false});
  int waits = 0;
  host.on_wait([&] {
    EXPECT_TRUE(platform::main_window()->visible());
    EXPECT_TRUE(runmainloop(nullptr)) << "a second call returns at once";
    if (++waits == 3) host.post({.kind = event_kind::close});
  });

  EXPECT_TRUE(runmainloop([] {
    EXPECT_TRUE(mainentered());
    auto form = std::make_unique<main_form>();
    form->window().set_event_handler([](const platform::event& event) {
      // The handler only asks for the close. The loop ends itself afterwards and takes the form
      // down, so no window is left once runmainloop returns.
      if (event.kind == event_kind::close) setcloserequest();
    });
    return form;
  }));
  EXPECT_EQ(waits, 3);
  EXPECT_EQ(platform::main_window(), nullptr);
}

TEST(main_loop, fails_instead_of_running_blind_when_the_form_cannot_be_made) {
  const test_host host({.enter_loop = false});
  EXPECT_FALSE(runmainloop([]() -> std::unique_ptr<main_form> { throw std::bad_alloc(); }));
  EXPECT_FALSE(running());
}

TEST(main_loop, holds_the_quit_back_while_an_error_box_is_open_or_a_system_is_busy) {
  test_host host;
  host.on_error([&] {
    setcloserequest();
    host.run_for(200);
  });
  showerror("Task failed");
  EXPECT_TRUE(running());

  fake_system system;
  // The close request made inside the error box is still pending, so the system has to be
  // registered before time passes again.
  registersystem(system);
  host.run_for(200);
  EXPECT_TRUE(running());
  system.depth = 0;
  host.run_for(200);
  EXPECT_FALSE(running());
}

TEST(main_loop, ends_when_the_halt_pump_takes_the_quit) {
  const test_host host;
  setcloserequest();
  systemtick();
  EXPECT_TRUE(running());
  EXPECT_TRUE(pumphaltmessages());
  EXPECT_FALSE(running());
}

TEST(main_loop, counts_each_of_forty_systems_once_and_never_goes_below_zero) {
  const test_host host;
  std::vector<fake_system> systems(41);
  // An unmatched endbusy that left -1 behind would lower the sum below to 39. The first system is
  // registered twice but counts once, and of the 41 different systems one is not counted.
  endbusy();
  registersystem(systems.front());
  for (const fake_system& system : systems) registersystem(system);
  EXPECT_EQ(busycount(), 40);
  unregistersystem(systems.front());
  EXPECT_EQ(busycount(), 39);
}

TEST(main_loop, pumps_a_flood_in_slices_and_survives_a_failing_handler) {
  test_host host;
  platform::window window;
  int handled = 0;
  window.set_event_handler([&](const platform::event& /*event*/) {
    ++handled;
    // Each event costs 2 ms, so the slice ends after the third, at 6 ms. The other 17 are left to
    // the halt pump, which empties the queue despite the exceptions.
    host.step_clock(2);
    throw std::runtime_error("broken handler");
  });
  for (int i = 0; i < 20; ++i) host.post({.kind = event_kind::key_down});

  EXPECT_TRUE(pumpmessages());
  EXPECT_EQ(handled, 3);
  EXPECT_TRUE(pumphaltmessages());
  EXPECT_EQ(handled, 20);
}

TEST(main_loop, waits_briefly_for_five_seconds_after_activity) {
  test_host host;
  const auto idle_wait = [&] {
    const std::int64_t before = host.now();
    EXPECT_FALSE(pumpmessages());
    return host.now() - before;
  };
  EXPECT_EQ(idle_wait(), 16);
  markactivity();
  // Exactly 5000 ms still counts as recent. That wait of 1 ms moves the clock to 5001, and the
  // next one lasts 16 again.
  host.step_clock(5000);
  EXPECT_EQ(idle_wait(), 1);
  EXPECT_EQ(idle_wait(), 16);
}

TEST(main_loop, scans_timers_at_a_pace_set_by_their_intervals_and_by_activity) {
  test_host host;
  EXPECT_EQ(runs_in(host, 600, 1), 20) << "never more often than every 30 ms";
  // Scans come at 0, 30, 60 and so on. The one at 30 is too early for an interval of 40, so the
  // timer runs at 0, 60, 120: ten times.
  EXPECT_EQ(runs_in(host, 600, 40), 10) << "due on every second scan";
  // With scans 50 ms apart, 110 is first exceeded at 150, which gives runs at 0, 150, 300 and 450.
  EXPECT_EQ(runs_in(host, 600, 110), 4) << "scanned every 50 ms";

  systemtick();
  markactivity();
  host.step_clock(1);
  EXPECT_EQ(runs_in(host, 600, 1), 600);
}

TEST(main_loop, checks_the_cursor_size_every_five_seconds_until_the_halt) {
  test_host host;
  int checks = 0;
  corehooks().check_cursor_size = [&] { ++checks; };
  host.run_for(11'000);
  EXPECT_EQ(checks, 2);

  // The 6000 ms that follow would be enough for a third check and for many timer runs, but the
  // halt stops both.
  EXPECT_TRUE(begin_halt());
  EXPECT_FALSE(begin_halt());
  EXPECT_EQ(runs_in(host, 6000, 1), 0);
  EXPECT_EQ(checks, 2);
}

}  // namespace
}  // namespace orvin
