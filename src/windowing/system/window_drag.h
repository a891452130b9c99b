#pragma once

#include "windowing/control_ref.h"

namespace orvin {

/// The window that is being moved or resized with the pointer, if any.
///
/// While one is, the paint keeps a picture of all the others and paints only that window. A step of the drag should
/// therefore just place the window and ask for its layout: `tbasicsystem::repaint` has the picture made again. The
/// release of the button ends the drag.
class window_drag {
public:
  /// For a visible window above the main one. Does nothing while a move is under way.
  void startwindowmove(tbasiccontrol& window);
  void stopmove();

  void startresize(tbasiccontrol& window);
  void stopresize();

  /// Ends the move or resize of a window that is being hidden or freed.
  void let_go(const tbasiccontrol& window);

  [[nodiscard]] tbasiccontrol* movingwindow() const { return movingwindow_.get(); }
  /// True also while the main window's edge resizes the host.
  [[nodiscard]] bool resizing() const { return static_cast<bool>(resizingwindow_); }
  /// The floating window that is being moved or resized.
  [[nodiscard]] tbasiccontrol* dragged_window() const;

private:
  control_ref<> movingwindow_;
  control_ref<> resizingwindow_;
};

}  // namespace orvin
