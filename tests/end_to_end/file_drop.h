#pragma once

#include <string>

#include "platform/geometry.h"

namespace orvin {

/// Does what a file manager does when a file is dragged onto a window (XDND version 5). The window is given as
/// `x_session::find_window` gives it, and the path must need no escapes. False when the window did not take the file.
[[nodiscard]] bool drop_file(const std::string& window_id, point on_screen, const std::string& path);

}  // namespace orvin
