#pragma once

#include "platform/display/screen.h"
#include "platform/geometry.h"

// The monitor that holds the main window, in screen coordinates.
namespace orvin {

[[nodiscard]] inline rect screenrect() {
  return platform::screen_bounds();
}
[[nodiscard]] inline int screenwidth() {
  return screenrect().width();
}
[[nodiscard]] inline int screenheight() {
  return screenrect().height();
}

/// The part of it that panels and docks leave free.
[[nodiscard]] inline rect workarea() {
  return platform::work_area();
}
[[nodiscard]] inline int workareawidth() {
  return workarea().width();
}
[[nodiscard]] inline int workareaheight() {
  return workarea().height();
}

}  // namespace orvin
