/*
 * A first-in, first-out buffer that, when full, refuses new actions and keeps the old ones.
 */
#include "windowing/input/action_queue.h"

#include <utility>

namespace orvin {

bool action_queue::queueaction(tinputaction action) {
  // These may exceed the capacity, or a press already queued would never end.
  const bool ends_press = action.kind == action_kind::release || action.kind == action_kind::abandon;
  if (actions_.size() >= capacity && !ends_press) return false;
  actions_.push_back(std::move(action));
  return true;
}

std::optional<tinputaction> action_queue::takeaction() {
  if (actions_.empty()) return std::nullopt;
  tinputaction oldest = std::move(actions_.front());
  actions_.pop_front();
  return oldest;
}

}  // namespace orvin
