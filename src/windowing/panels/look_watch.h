#pragma once

#include <tuple>
#include <utility>

#include "windowing/control.h"

namespace orvin {

/// Notices that an owner gave a control another look entry or border, neither of which asks for a paint by itself.
class look_watch {
public:
  /// Whether either differs from what the last call saw.
  bool changed(const tbasiccontrol& control) {
    const std::tuple now(control.style().standardlook, control.borderwidth());
    return std::exchange(seen_, now) != now;
  }

private:
  std::tuple<bool, int> seen_ = {false, -1};
};

}  // namespace orvin
