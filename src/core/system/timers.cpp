#include "core/system/timers.h"

#include <algorithm>
#include <array>
#include <exception>

#include "core/system/main_loop.h"
#include "core/tracking.h"

namespace orvin {
namespace {

constexpr std::int64_t slowest_reported_interval = 100;

/// Far enough away never to come, and near enough to be added to the clock.
constexpr std::int64_t longest_interval = std::int64_t{1} << 62;

struct ttimerslot {
  void* owner = nullptr;
  timer_handler handler = nullptr;
  std::int64_t interval = 0;
  std::int64_t due = 0;
  bool busy = false;

  /// An entry removed by its own handler stays taken until that returns.
  [[nodiscard]] bool is_free() const { return handler == nullptr && !busy; }
};

std::array<ttimerslot, max_timers> registry;

ttimerslot* find_entry(const void* owner, timer_handler handler) {
  if (handler == nullptr) return nullptr;
  const auto matches = [&](const ttimerslot& slot) { return slot.owner == owner && slot.handler == handler; };
  const auto found = std::find_if(registry.begin(), registry.end(), matches);
  return found != registry.end() ? &*found : nullptr;
}

void run_entry(ttimerslot& slot, std::int64_t now) {
  slot.busy = true;
  slot.due = now + std::min(slot.interval, longest_interval);
  try {
    slot.handler(slot.owner);
  } catch (const std::exception&) {
    // It gets another turn when it is next due.
  }
  slot.busy = false;
}

}  // namespace

bool addtimer(void* owner, std::int64_t interval, timer_handler handler) {
  if (handler == nullptr) return false;
  if (updatetimer(owner, interval, handler)) return true;
  const auto slot = std::find_if(registry.begin(), registry.end(), [](const ttimerslot& it) { return it.is_free(); });
  if (slot == registry.end()) return false;
  *slot = {.owner = owner, .handler = handler, .interval = interval, .due = msclock()};
  countkind(object_kind::timer, 1);
  return true;
}

bool updatetimer(void* owner, std::int64_t interval, timer_handler handler) {
  ttimerslot* slot = find_entry(owner, handler);
  if (slot == nullptr) return false;
  const std::int64_t now = msclock();
  slot->interval = interval;
  if (interval < slot->due - now) slot->due = now;
  return true;
}

bool removetimer(void* owner, timer_handler handler) {
  ttimerslot* slot = find_entry(owner, handler);
  if (slot == nullptr) return false;
  *slot = {.busy = slot->busy};
  countkind(object_kind::timer, -1);
  return true;
}

std::int64_t scantimers(std::int64_t now) {
  std::int64_t smallest = slowest_reported_interval;
  for (ttimerslot& slot : registry) {
    if (slot.handler == nullptr || slot.interval < 1 || halting()) continue;
    smallest = std::min(smallest, slot.interval);
    if (now >= slot.due && !slot.busy) run_entry(slot, now);
  }
  return smallest;
}

void reset_timers() {
  for (const ttimerslot& slot : registry) removetimer(slot.owner, slot.handler);
}

}  // namespace orvin
