#pragma once

#include <optional>
#include <set>

#include "platform/display/events.h"
#include "windowing/input/action_queue.h"
#include "windowing/input/fine_pointer.h"

namespace orvin {

class system_timer;
class tbasicsystem;

/// Takes the host window's events for as long as it lives, and turns them into queued actions. It runs no handler.
class host_input {
public:
  /// Queues the actions on `queue`, and hurries the timer that dispatches them.
  host_input(tbasicsystem& system, system_timer& timer, action_queue& queue);
  ~host_input();
  host_input(const host_input&) = delete;
  host_input& operator=(const host_input&) = delete;

private:
  void take(const platform::event& event);
  void take_press(const platform::event& event);
  void take_release(const platform::event& event);
  void take_move(const platform::event& event);
  void take_wheel(const platform::event& event);
  void take_key(const platform::event& event, key_event_kind kind);
  void take_character(const platform::event& event);
  void take_focus_loss();
  void queue_key(key_event_kind kind, int key, const platform::modifier_keys& held);
  bool queue_pointer(action_kind kind, const platform::event& event);
  bool queue(tinputaction action);

  tbasicsystem& system_;
  system_timer& timer_;
  action_queue& queue_;
  fine_pointer pointer_;
  platform::button heldbutton_ = platform::button::none;
  std::optional<point> lastmouse_;  ///< on the screen
  key_modifiers keystate_;
  std::set<key_code> held_dialog_keys_;
};

}  // namespace orvin
