#pragma once

#include "core/color.h"
#include "look/fonts/font_cache.h"
#include "look/schemes.h"
#include "platform/geometry.h"

namespace orvin {

/// What a control paints with: its look entry, as changed by its state and its own colours.
struct paint_info {
  const tvirtualinfo* entry = nullptr;  ///< never null in what `tbasiccontrol::paintinfo` gives

  /// In the control's coordinates: all of it, and what lies inside its border.
  rect local;
  rect inner;
  int borderwidth = 0;

  bool enabled = true;
  bool decorated = false;  ///< corners are rounded

  font_slot font = 0;  ///< the bold one for a control with `boldtext`
  int fontheight = 0;
  int lineheight = 0;  ///< the taller of the regular and the bold font

  colorvalue background = 0;
  colorvalue border = 0;
  colorvalue text = 0;
  colorvalue hover = 0;
  colorvalue text_disable = 0;

  /// The faces of raised and pressed parts, and the text colour that goes with them: `text`, or on a special
  /// background a dark shade of that.
  colorvalue raised = 0;
  colorvalue pressed = 0;
  colorvalue face_text = 0;
};

}  // namespace orvin
