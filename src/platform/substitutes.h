#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "platform/geometry.h"

namespace orvin::platform {

/// Stand-ins for the parts of the host that a test cannot let be real. An empty member leaves the real thing in place.
struct substitutes {
  std::function<std::int64_t()> now;
  /// Takes the place of the time spent in `sleep`, and in `wait_for_events` when no event is waiting.
  std::function<void(std::int64_t milliseconds)> wait;
  std::function<point()> pointer_position;
  std::function<void(std::string_view caption, std::string_view text)> show_error_box;
  std::function<void(std::string_view item)> open_item;
  std::function<void(std::string_view path, std::span<const std::string> arguments)> start_program;
  std::function<void()> restore_normal_priority;
  /// Told of each `window::present`, with the areas as they were cut; the pixels are presented all the same.
  std::function<void(std::span<const rect> areas)> presented;
  std::string program_path;
};

/// Replaces the whole set; `substitute({})` makes everything real again.
void substitute(substitutes replacements);

[[nodiscard]] const substitutes& substituted();

}  // namespace orvin::platform
