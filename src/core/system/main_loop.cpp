#include "core/system/main_loop.h"

#include <algorithm>
#include <array>
#include <exception>
#include <limits>
#include <utility>

#include "core/system/hooks.h"
#include "core/system/timers.h"
#include "platform/application.h"
#include "platform/display/events.h"
#include "platform/system/clock.h"

namespace orvin {
namespace {

// All in milliseconds.
constexpr std::int64_t pump_slice = 5;
constexpr std::int64_t activity_window = 5000;
constexpr std::int64_t active_pace = 1;
constexpr std::int64_t idle_wait = 16;
constexpr std::int64_t fastest_idle_scan = 30;
constexpr std::int64_t slow_check_interval = 5000;

struct tloopstate {
  bool running = false;
  bool mainentered = false;
  bool closerequested = false;
  bool quitposted = false;
  bool halted = false;
  std::int64_t activityuntil = 0;
  std::int64_t scandue = 0;
  std::int64_t cursorcheckdue = 0;
  std::int64_t prioritydue = 0;
  int busycounter = 0;
  std::array<const busy_source*, max_live_systems> livesystems = {};
};

tloopstate loop;

bool active_at(std::int64_t now) {
  return now <= loop.activityuntil;
}

/// Whether a slow check is due; if so its deadline moves on, before the check can enter the loop again.
bool slow_check_is_due(std::int64_t& deadline) {
  if (msclock() < deadline) return false;
  deadline = msclock() + slow_check_interval;
  return true;
}

bool dispatch_guarded() {
  try {
    return platform::dispatch_event();
  } catch (const std::exception&) {
    // The event is lost, but the user's work is not.
    return true;
  }
}

bool pump(std::int64_t slice) {
  if (loop.quitposted && loop.running) {
    loop.running = false;
    return true;
  }
  const std::int64_t start = msclock();
  if (!dispatch_guarded()) {
    platform::wait_for_events(user_is_active() ? active_pace : idle_wait);
    return false;
  }
  while (msclock() - start <= slice && dispatch_guarded()) {
  }
  return true;
}

void checkpriority() {
  if (slow_check_is_due(loop.prioritydue)) platform::restore_normal_priority();
}

void run_due_timers() {
  const std::int64_t now = msclock();
  if (now < loop.scandue) return;
  checkpriority();
  const std::int64_t smallest_interval = scantimers(now);
  loop.scandue = now + (active_at(now) ? active_pace : std::max(smallest_interval / 2, fastest_idle_scan));
}

void check_cursor_size() {
  if (!slow_check_is_due(loop.cursorcheckdue) || !corehooks().check_cursor_size) return;
  try {
    corehooks().check_cursor_size();
  } catch (const std::exception&) {
    // The old cursor stays until the next check.
  }
}

std::unique_ptr<main_form> try_to_create(const std::function<std::unique_ptr<main_form>()>& create_form) {
  try {
    return create_form();
  } catch (const std::exception&) {
    return nullptr;
  }
}

}  // namespace

std::int64_t msclock() {
  return platform::now();
}

bool runmainloop(const std::function<std::unique_ptr<main_form>()>& create_form) {
  if (loop.running) return true;
  enter_main_loop();
  const std::unique_ptr<main_form> form = try_to_create(create_form);
  if (!form) {
    loop.running = false;
    return false;
  }
  form->window().show();
  while (loop.running) {
    pumpmessages();
    systemtick();
  }
  form->window().hide();
  return true;
}

void enter_main_loop() {
  loop.running = true;
  loop.mainentered = true;
  loop.cursorcheckdue = msclock() + slow_check_interval;
}

bool mainentered() {
  return loop.mainentered;
}

bool running() {
  return loop.running;
}

bool pumpmessages() {
  return pump(pump_slice);
}

bool pumphaltmessages() {
  return pump(std::numeric_limits<std::int64_t>::max());
}

void systemtick() {
  if (loop.closerequested && busycount() <= 0) loop.quitposted = true;
  if (loop.quitposted || loop.halted || !loop.running) return;
  run_due_timers();
  check_cursor_size();
}

void scan_timers_soon() {
  loop.scandue = 0;
}

void markactivity() {
  const std::int64_t now = msclock();
  loop.activityuntil = now + activity_window;
  // The first input after a rest must not sit out the scan that was planned at the idle pace.
  loop.scandue = std::min(loop.scandue, now + active_pace);
}

bool user_is_active() {
  return active_at(msclock());
}

void setcloserequest() {
  loop.closerequested = true;
}

bool closerequested() {
  return loop.closerequested;
}

bool begin_halt() {
  return !std::exchange(loop.halted, true);
}

void end_halt() {
  loop.running = false;
}

bool halting() {
  return loop.halted;
}

void registersystem(const busy_source& system) {
  unregistersystem(system);
  const auto free_slot = std::find(loop.livesystems.begin(), loop.livesystems.end(), nullptr);
  if (free_slot != loop.livesystems.end()) *free_slot = &system;
}

void unregistersystem(const busy_source& system) {
  for (const busy_source*& slot : loop.livesystems) {
    if (slot == &system) slot = nullptr;
  }
}

int busycount() {
  int count = loop.busycounter;
  for (const busy_source* system : loop.livesystems) {
    if (system != nullptr) count += system->busydepth();
  }
  return count;
}

void beginbusy() {
  ++loop.busycounter;
}

void endbusy() {
  loop.busycounter = std::max(loop.busycounter - 1, 0);
}

void reset_main_loop() {
  loop = {};
}

}  // namespace orvin
