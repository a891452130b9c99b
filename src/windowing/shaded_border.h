#pragma once

#include "core/color.h"
#include "windowing/control_canvas.h"

namespace orvin {

/// The border of a flat control, if it has one: a little darker than its background.
inline void draw_shaded_border(control_canvas& target, colorvalue background) {
  constexpr int border_shade = -20;
  const paint_info& look = target.info();
  if (look.borderwidth < 1) return;
  target.drawborder(look.local, {.color = shadecolor(background, border_shade)}, {.bands = look.borderwidth});
}

}  // namespace orvin
