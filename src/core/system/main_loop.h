#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/display/window.h"

// The program's one loop: `pumpmessages` and `systemtick` in turn, until a close was requested and nothing is busy.
// Modal loops call the same two, so both may be entered again from a handler.
namespace orvin {

/// The millisecond clock that every deadline is measured with.
[[nodiscard]] std::int64_t msclock();

/// The window that the main loop shows, with whatever a descendant builds on it.
class main_form {
public:
  main_form() = default;
  virtual ~main_form() = default;
  main_form(const main_form&) = delete;
  main_form& operator=(const main_form&) = delete;

  [[nodiscard]] platform::window& window() { return window_; }

private:
  platform::window window_;
};

/// Makes the main form, shows it, runs until the quit is taken, then hides and destroys it. Returns at once while the
/// loop is already running. False when the form could not be made.
bool runmainloop(const std::function<std::unique_ptr<main_form>()>& create_form);

/// Marks the loop as running, for a caller that pumps and ticks by itself.
void enter_main_loop();
/// Whether the loop was ever entered.
[[nodiscard]] bool mainentered();
[[nodiscard]] bool running();

/// Handles waiting events for at most 5 ms; true when there was one. Otherwise waits for input, 1 ms while the user
/// is active and 16 ms when not.
bool pumpmessages();
/// The same, but handles all waiting events however long that takes.
bool pumphaltmessages();

/// One pass of the periodic work: posts the quit when it is due, or else runs the due timers and the slow checks.
void systemtick();

/// Has the next tick look at the timers, whatever the pace. For one that has just been made due.
void scan_timers_soon();

/// Keeps the loop at its fast pace for the next 5 seconds.
void markactivity();
/// Whether those 5 seconds are still running.
[[nodiscard]] bool user_is_active();

/// Asks the program to close. The quit follows on the first tick when nothing is busy.
void setcloserequest();
[[nodiscard]] bool closerequested();

/// The first step of the library's halt: no tick or timer runs after it. False when the halt had already begun.
bool begin_halt();
/// The last step of the halt: ends the loop.
void end_halt();
[[nodiscard]] bool halting();

/// Something with a busy count of its own, as each window system has.
class busy_source {
public:
  [[nodiscard]] virtual int busydepth() const = 0;

protected:
  ~busy_source() = default;
};

inline constexpr int max_live_systems = 40;

/// Enters a system in the table that `busycount` adds up. Nothing happens when it is there or the table is full.
void registersystem(const busy_source& system);
void unregistersystem(const busy_source& system);

/// The library's own count plus those of the registered systems. The quit waits while it is above 0.
[[nodiscard]] int busycount();
void beginbusy();
void endbusy();

/// Holds the quit back for as long as it lives.
class busy_scope {
public:
  busy_scope() { beginbusy(); }
  ~busy_scope() { endbusy(); }
  busy_scope(const busy_scope&) = delete;
  busy_scope& operator=(const busy_scope&) = delete;
};

/// Returns the loop to the state it has before it is first entered.
void reset_main_loop();

}  // namespace orvin
