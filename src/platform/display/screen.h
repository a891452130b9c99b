#pragma once

#include <optional>

#include "platform/geometry.h"
#include "platform/pixels.h"

// Screen coordinates are pixels on the desktop that all monitors share, so a monitor need not begin at (0, 0).
namespace orvin::platform {

/// The monitor that holds the main window, or else the primary one. Empty when there is none.
[[nodiscard]] rect screen_bounds();
/// The size of `screen_bounds`.
[[nodiscard]] extent screen_size();
/// The part of that monitor which panels and docks leave free.
[[nodiscard]] rect work_area();
/// The smallest rectangle around all monitors.
[[nodiscard]] rect desktop_bounds();

/// Where the pointer is now. This asks the display; an event knows where it was when the event happened.
[[nodiscard]] point pointer_position();

/// The opaque pixels of an area of the desktop, black where the host shows us nothing. What lies inside the main
/// window is read from that window's own pixels. Nothing when no part of the area can be read.
[[nodiscard]] std::optional<bitmap> capture_screen(const rect& area);

}  // namespace orvin::platform
