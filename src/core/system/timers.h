#pragma once

#include <cstdint>

// The timer registry, from which all periodic work runs. An entry is known by its owner and its handler:
//
//   addtimer<&clock_face::tick>(*this, 50);
//   removetimer<&clock_face::tick>(*this);
//
// An owner removes its entries before it dies. A handler may add, change or remove any entry, its own included.
namespace orvin {

inline constexpr int max_timers = 200;

using timer_handler = void (*)(void* owner);

/// Registers a handler to run at the next scan and then every `interval` milliseconds (never, below 1), or updates
/// the entry that is there. False for a null handler or a full registry.
bool addtimer(void* owner, std::int64_t interval, timer_handler handler);

/// Changes an entry's interval. One shorter than the remaining wait makes it due at once; a longer one follows the
/// current wait. False when there is no such entry.
bool updatetimer(void* owner, std::int64_t interval, timer_handler handler);

bool removetimer(void* owner, timer_handler handler);

/// Runs the entries that are due at `now` and are not running already; what they throw is dropped. Gives the smallest
/// interval in use, at most 100.
std::int64_t scantimers(std::int64_t now);

/// Empties the registry.
void reset_timers();

/// The handler that calls a member function of its owner.
template <auto method, typename owner_type>
void call_timer_method(void* owner) {
  (static_cast<owner_type*>(owner)->*method)();
}

template <auto method, typename owner_type>
bool addtimer(owner_type& owner, std::int64_t interval) {
  return addtimer(&owner, interval, call_timer_method<method, owner_type>);
}

template <auto method, typename owner_type>
bool updatetimer(owner_type& owner, std::int64_t interval) {
  return updatetimer(&owner, interval, call_timer_method<method, owner_type>);
}

template <auto method, typename owner_type>
bool removetimer(owner_type& owner) {
  return removetimer(&owner, call_timer_method<method, owner_type>);
}

}  // namespace orvin
