#pragma once

#include <vector>

#include "windowing/control_ref.h"

namespace orvin {

class tdisplaylist;

/// The focused control and the active window, and for each window what they were before it came.
class focus_keeper {
public:
  explicit focus_keeper(const tdisplaylist& display) : display_(display) {}

  [[nodiscard]] tbasiccontrol* focused() const { return focused_.get(); }
  [[nodiscard]] tbasiccontrol* activewindow() const { return activewindow_.get(); }

  /// Tells the control that loses the focus, and then the one that gains it.
  void setfocus(tbasiccontrol* control);
  /// Anything that is not in the display list counts as null. True when the active window changed.
  bool setactivewindow(tbasiccontrol* window);

  /// Notes the focus and the active window for `restore`, unless `window` is the active one already.
  void note_return_point(tbasiccontrol& window);
  /// Goes back to what was noted for `window`, or to the topmost other window when that is gone or hidden.
  void restore(const tbasiccontrol& window);
  /// Drops the note of a control that is being freed, after using it if that is the active window.
  void forget(const tbasiccontrol& window);

private:
  struct return_point {
    const tbasiccontrol* window = nullptr;
    control_ref<> focused;
    control_ref<> active;
  };

  const tdisplaylist& display_;
  control_ref<> focused_;
  control_ref<> activewindow_;
  std::vector<return_point> return_points_;
};

}  // namespace orvin
