#pragma once

#include <array>

#include "core/containers/tstr8.h"

// The menu lists from which a colour scheme and a frame style are chosen. An item's command is the value of the
// setting.
namespace orvin {

struct scheme_list {
  tstr8 items;
  /// The index of the first built-in, the first custom and the first saved scheme.
  std::array<int, 3> group_starts = {};
};

[[nodiscard]] scheme_list list_schemes();
[[nodiscard]] tstr8 list_frame_styles();

}  // namespace orvin
