#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/events.h"
#include "windowing/keys.h"

namespace orvin {

enum class action_kind {
  press,
  release,
  move,
  wheel,
  key,
  dialog_key_down,  ///< Enter or Esc went down; the key itself follows when it comes up
  drop,
  abandon,  ///< the host lost the focus: whatever was held counts as let go
};

/// One input event, with all that was true when it happened.
struct tinputaction {
  action_kind kind = action_kind::move;
  std::int64_t time = 0;
  platform::button button = platform::button::none;
  point position = {};  ///< on the surface
  point screen = {};
  key_value key = {};
  int steps = 0;  ///< of the wheel
  std::vector<std::string> files = {};
};

/// The input that waits for the system timer, oldest first.
class action_queue {
public:
  static constexpr std::size_t capacity = 1000;

  /// False when the queue is full and the action was dropped. What ends a press always gets in.
  bool queueaction(tinputaction action);
  [[nodiscard]] std::optional<tinputaction> takeaction();
  [[nodiscard]] bool empty() const { return actions_.empty(); }

private:
  std::deque<tinputaction> actions_;
};

}  // namespace orvin
