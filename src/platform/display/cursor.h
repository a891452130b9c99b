#pragma once

#include <cstdint>
#include <span>

#include "platform/geometry.h"
#include "platform/pixels.h"

namespace orvin::platform {

/// The size in pixels that the user wants cursors to have: XCURSOR_SIZE, or 32.
[[nodiscard]] int cursor_size();

/// Replaces the arrow over every window, present and future. Several frames are shown in turn, each for `frame_delay`
/// milliseconds. They are scaled, with the hot spot, so that their longer side is `cursor_size`. Without a usable
/// frame the system's arrow is installed and the answer is false.
bool set_cursor(std::span<const bitmap> frames, point hot_spot, std::int64_t frame_delay = 0);

/// Brings back the system's arrow.
void set_system_cursor();

/// The number of frames in the installed cursor; 0 for the system's arrow.
[[nodiscard]] int cursor_frame_count();

}  // namespace orvin::platform
