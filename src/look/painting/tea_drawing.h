#pragma once

#include "core/color.h"
#include "core/containers/bytes.h"
#include "look/painting/canvas.h"
#include "look/painting/corners.h"

namespace orvin {

/// Where a TEA picture goes and how it is coloured.
struct tea_style {
  point at;                     ///< of its top-left pixel
  colorvalue color = nocolor;   ///< replaces black in a picture that takes the system colours
  colorvalue color2 = nocolor;  ///< replaces (0, 0, 1) likewise
  bool colorise = false;        ///< with both colours given, the other pixels become shades between the two
  bool zoomed = false;          ///< enlarged by the interface zoom
  bool brighten = false;
  bool dim = false;
};

/// Draws a picture straight from its runs, inside `clip` and the rounded `box`.
/// False for bytes that are no picture, or when clip, box and canvas have no pixel in common.
bool teadraw(const canvas& target, byte_view picture, const tea_style& style, const rect& clip, const rect& box,
             const corner_options& corners = {});

}  // namespace orvin
