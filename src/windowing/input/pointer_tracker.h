#pragma once

#include <cstdint>
#include <optional>

#include "windowing/input/action_queue.h"
#include "windowing/input_state.h"

namespace orvin {

/// Keeps the pointer's share of an input state: where it is, the press, double clicks and drags.
class pointer_tracker {
public:
  explicit pointer_tracker(input_state& state) : state_(state) {}

  void press(const tinputaction& action);
  void move(const tinputaction& action);
  /// Leaves the state as it is while a release is being dispatched; `end_press` follows that.
  void release(const tinputaction& action);
  /// The same for a press that was given up, and must not count as a click.
  void abandon();
  void end_press();
  /// Ends the press, and keeps the next one from making a double click with it.
  void resetpointer();

  /// Clears `pointermoved` once the pointer has rested.
  void settle();

private:
  input_state& state_;
  std::optional<tinputaction> lastpress_;
  point settlepoint_;
  std::int64_t settletime_ = 0;
};

}  // namespace orvin
