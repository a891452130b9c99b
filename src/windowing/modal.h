#pragma once

#include <cstdint>
#include <optional>

#include "platform/geometry.h"

// Running a window as a dialog. Timers, input and painting go on meanwhile, and runs may nest.
//
// A run ends when the window is hidden or freed, when the program is asked to close, or, with soft close, when the
// window stops being the active one. The window is then hidden, and the focus and the active window are again what they
// were before it was made. The result is whether its `reportvalue` is above `dialog_cancelled`; it is false at once
// while the host window is not showing. Whoever made the window frees it: see `scoped_control`.
namespace orvin {

class tbasiccontrol;

struct modal_options {
  std::int64_t timeout = 0;  ///< milliseconds after which the run ends by itself; 0 for never
  bool fit = true;           ///< a window larger than the surface is cut down to it
};

bool runmodal(tbasiccontrol& window, const modal_options& options);

inline bool showmodal(tbasiccontrol& window) {
  return runmodal(window, {});
}

struct popup_placement {
  extent size = {};
  /// The popup hangs below this control, and is at least as wide. Without one it opens where the last press was.
  const tbasiccontrol* anchor = nullptr;
  bool centred = false;
};

/// Places the window on the surface and runs it. Esc closes it and Enter does not.
bool popupmodal(tbasiccontrol& window, const popup_placement& placement);

/// Ends the run of the window that holds `menu`, with OK.
void menupopupdone(tbasiccontrol& menu);

/// Moves and shrinks a rectangle until it lies on a surface. Where it sticks out below, `alternative_top` is tried
/// first.
[[nodiscard]] rect fitrect(const rect& wanted, extent surface, std::optional<int> alternative_top = std::nullopt);

}  // namespace orvin
