#pragma once

#include <vector>

#include "look/painting/canvas.h"
#include "platform/geometry.h"

namespace orvin {

class tbasiccontrol;

/// How much of a window a pass takes in.
enum class pass_reach {
  marked,  ///< the controls that asked, with all that lies on them
  whole,
};

/// The two walks over a window's controls. Each visits a parent before its children, and those in their order.
class control_passes {
public:
  static void layoutpass(tbasiccontrol& control, pass_reach reach);

  /// Gives the areas of the surface that it painted.
  static std::vector<rect> paintpass(tbasiccontrol& window, const canvas& surface, pass_reach reach);

  /// The controls of a window that wait to be painted.
  [[nodiscard]] static int countpaintmarks(const tbasiccontrol& control);

private:
  static void paint_tree(tbasiccontrol& control, const canvas& surface, pass_reach reach, std::vector<rect>& painted);
};

}  // namespace orvin
