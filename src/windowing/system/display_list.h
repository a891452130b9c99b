#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/geometry.h"

namespace orvin {

class tbasiccontrol;

/// The stacking order of the windows, from the bottom up, in the layers of their kinds. A window leaves the list before
/// it is freed. Points are in surface coordinates.
class tdisplaylist {
public:
  /// A position and one more must fit a byte of the owner mask. Further windows are neither painted nor hit.
  static constexpr std::size_t displaycapacity = 255;

  [[nodiscard]] const std::vector<tbasiccontrol*>& windows() const { return windows_; }
  [[nodiscard]] std::optional<int> displayposition(const tbasiccontrol& window) const;

  /// Puts a window on top of the layer of its kind, whether or not it was listed, and drops one that is no window any
  /// more. True when the order changed.
  bool bringtotop(tbasiccontrol& window);

  /// The highest visible dialog. It shuts off all that lies beneath it.
  [[nodiscard]] tbasiccontrol* topdialog() const;
  [[nodiscard]] tbasiccontrol* findmainwindow() const;

  /// The visible windows that input can reach, from the top down: all of them, or the top dialog alone.
  [[nodiscard]] std::vector<tbasiccontrol*> reachable() const;
  [[nodiscard]] tbasiccontrol* windowat(point where) const;

private:
  std::vector<tbasiccontrol*> windows_;
};

}  // namespace orvin
