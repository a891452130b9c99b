/*
 * Keeps at most one floating window in a drag: starting its move ends any resize, and starting its
 * resize ends any move. Resizing the main window leaves a move running, and `dragged_window` then
 * gives the moved window.
 */
#include "windowing/system/window_drag.h"

#include "windowing/control.h"

namespace orvin {
namespace {

bool floats(const tbasiccontrol& window) {
  return window.windowkind() > window_kind::main;
}

}  // namespace

void window_drag::startwindowmove(tbasiccontrol& window) {
  if (movingwindow_ || !window.visible() || !floats(window)) return;
  stopresize();
  movingwindow_ = window;
}

void window_drag::stopmove() {
  movingwindow_ = {};
}

void window_drag::startresize(tbasiccontrol& window) {
  if (resizingwindow_ || !window.visible()) return;
  if (floats(window)) stopmove();
  resizingwindow_ = window;
}

void window_drag::stopresize() {
  resizingwindow_ = {};
}

void window_drag::let_go(const tbasiccontrol& window) {
  // When the main window goes, a move ends whichever window it was moving.
  if (movingwindow_.get() == &window || window.windowkind() == window_kind::main) stopmove();
  if (resizingwindow_.get() == &window) stopresize();
}

tbasiccontrol* window_drag::dragged_window() const {
  tbasiccontrol* window = movingwindow_ ? movingwindow_.get() : resizingwindow_.get();
  return window != nullptr && floats(*window) ? window : nullptr;
}

}  // namespace orvin
