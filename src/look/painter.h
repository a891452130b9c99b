// The area painter, through which every control draws. Each operation is a small struct:
//
//     paintarea(target, {.control = bounds, .clip = visible, .shape = box}, filled_box{{.color = background}});
//
// All coordinates are pixels of the canvas. An operation whose main colour is `nocolor` paints nothing; pictures,
// icons and the colour matrix need no colour.
#pragma once

#include <string_view>

#include "core/color.h"
#include "core/containers/bytes.h"
#include "core/icon_id.h"
#include "look/fonts/text_runs.h"
#include "look/painting/canvas.h"
#include "look/painting/corners.h"
#include "look/painting/sparkle.h"
#include "look/painting/tea_drawing.h"

namespace orvin {

/// What all operations have in common. Nothing is painted outside any of the three rectangles.
struct paint_area {
  rect control;  ///< lines end at its rounded outline
  rect clip;
  rect shape;  ///< what is painted; for pictures and text, the box that holds them
  corner_options corners;
};

/// The colours of a box, an outline or a frame.
struct paint_brush {
  colorvalue color = nocolor;
  colorvalue color2 = nocolor;        ///< the other end of a gradient; none means `color`
  colorvalue corner_color = nocolor;  ///< for the pixels outside rounded corners; none leaves them alone
  bool sparkle = false;               ///< at the strength of the "sparkle" setting

  /// Empty: `color` at the top to `color2` at the bottom. "g50": `color2` peaks 50 % of the way down.
  /// "h30": `color` 30 % lighter at the top to 30 % darker at the bottom. The "shadeglow" setting reverses them all.
  std::string_view shade;
};

/// The left column of the shape.
struct vertical_line {
  colorvalue color = nocolor;
  bool sparkle = false;
};

/// The top row of the shape.
struct horizontal_line {
  colorvalue color = nocolor;
  bool sparkle = false;
};

struct filled_box {
  paint_brush brush;
};

/// One pixel thick, along the inside of the shape.
struct box_outline {
  paint_brush brush;
};

enum class box_corner { top_left, top_right, bottom_left, bottom_right, all };

/// The pixels of the shape that lie outside its rounded outline: a parent's background behind a control.
struct outer_corners {
  paint_brush brush;
  box_corner which = box_corner::all;
};

/// Fades the rings of a frame: each keeps `percent` of its own colour and takes the rest from `toward`.
struct frame_fade {
  int percent = 100;
  colorvalue toward = 0;
};

/// Outlines one inside the other, whose colour runs from `color` outside to `color2` inside.
struct ring_frame {
  paint_brush brush;
  int rings = 1;
  frame_fade fade;
};

/// The bands of a frame style (see "look/frames.h"), with `color` as its light and `color2` as its dark colour.
struct styled_frame {
  paint_brush brush;
  std::string_view style;
  int border = 0;
  frame_fade fade;
};

/// All hues from left to right, white at the top and black at the bottom.
struct color_matrix {
  colorvalue corner_color = nocolor;
};

struct builtin_icon {
  icon_id icon = icon_id::none;
  tea_style style;
};

struct tea_picture {
  byte_view picture;
  tea_style style;
};

struct text_run {
  std::string_view text;
  byte_view font;  ///< a font blob
  point at;        ///< the top-left corner of the first character's cell
  colorvalue color = nocolor;
  text_style style;
  int soften = 0;  ///< 0..4, as a rule the "fontfeather" setting
  tab_layout layout = tab_layout::none;
};

void paintarea(const canvas& target, const paint_area& area, const vertical_line& line);
void paintarea(const canvas& target, const paint_area& area, const horizontal_line& line);
void paintarea(const canvas& target, const paint_area& area, const filled_box& box);
void paintarea(const canvas& target, const paint_area& area, const box_outline& outline);
void paintarea(const canvas& target, const paint_area& area, const outer_corners& corners);
void paintarea(const canvas& target, const paint_area& area, const ring_frame& frame);
void paintarea(const canvas& target, const paint_area& area, const styled_frame& frame);
void paintarea(const canvas& target, const paint_area& area, const color_matrix& matrix);
void paintarea(const canvas& target, const paint_area& area, const builtin_icon& icon);
void paintarea(const canvas& target, const paint_area& area, const tea_picture& picture);
void paintarea(const canvas& target, const paint_area& area, const text_run& text);

}  // namespace orvin
