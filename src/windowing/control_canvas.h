#pragma once

#include <optional>
#include <string_view>

#include "core/color.h"
#include "core/containers/bytes.h"
#include "core/icon_id.h"
#include "imaging/compose.h"
#include "look/fonts/font_cache.h"
#include "look/painter.h"
#include "windowing/paint_info.h"

// How a control draws. Everything is in the control's own coordinates, and is cut to its visible area and to the pixels
// that its window owns. A colour of `nocolor` leaves its part out.
//
//     const paint_info& look = target.info();
//     target.fillrect(look.local, {.color = look.background, .color2 = lighter, .shade = shadetexture()});
//     target.drawtext({5, 2}, caption(), look.text, {.clip = look.inner});
//     target.drawborder(look.local, {.color = look.border}, {.bands = look.borderwidth});
namespace orvin {

/// How a shape's corners are drawn. They are only ever rounded on a control that is `rounded()`.
struct shape_options {
  bool decorated = true;      ///< off keeps them square
  bool corner_sizing = true;  ///< a small shape gets small corners
  bool grey_order = false;    ///< the darker of a brush's two colours goes first
};

inline constexpr shape_options square_corners = {.decorated = false};

/// The colours for the pixels outside the four rounded corners of a shape.
struct edge_colors {
  colorvalue top_left = nocolor;
  colorvalue top_right = nocolor;
  colorvalue bottom_left = nocolor;
  colorvalue bottom_right = nocolor;

  static constexpr edge_colors all(colorvalue color) { return {color, color, color, color}; }
};

struct border_options {
  int bands = 1;
  std::string_view frame_style = {};  ///< without one, the bands run from the brush's first colour to its second
  frame_fade fade = {};
  bool decorated = true;
};

struct icon_look {
  std::optional<rect> clip = {};
  /// Without one: the look entry's background while "coloriseimages" is on.
  std::optional<colorvalue> tint = {};
  bool highlighted = false;
  bool greyed = false;
  bool decorated = true;
};

struct picture_look {
  std::optional<rect> clip = {};
  bool recolor = false;
  bool zoomed = true;
  bool highlighted = false;
  bool greyed = false;
  shape_options shape = {};
};

struct text_options {
  std::optional<rect> clip = {};
  std::optional<font_slot> font = {};  ///< without one: the control's
  text_style style = {};
  tab_layout layout = tab_layout::none;
  std::optional<int> soften = {};  ///< without one: the setting "fontfeather"
  bool decorated = true;
};

/// The top row of something of that height in the middle of `area`.
[[nodiscard]] constexpr int centred_top(const rect& area, int height) {
  return area.top + (area.height() - height) / 2;
}

/// The drawing object that a control is handed for the length of one paint.
class control_canvas {
public:
  /// `bounds` and `visible` are the control's, on `surface`.
  control_canvas(const canvas& surface, const rect& bounds, const rect& visible, corner_style rounding,
                 const paint_info& info);

  [[nodiscard]] const paint_info& info() const { return info_; }

  void drawvline(int x, int top, int bottom, colorvalue color, const shape_options& shape = {});
  void drawhline(int left, int right, int y, colorvalue color, const shape_options& shape = {});

  void fillrect(const rect& area, const paint_brush& brush, const shape_options& shape = {});
  void fillrect(const rect& area, colorvalue color, const shape_options& shape = {});

  /// One pixel thick for each unit of the zoom.
  void drawoutline(const rect& area, const paint_brush& brush, const shape_options& shape = {});
  void drawoutline(const rect& area, colorvalue color, const shape_options& shape = {});

  /// A fill, and an outline over it.
  void drawbox(const rect& area, const paint_brush& outline, const paint_brush& fill, const shape_options& shape = {});

  /// Draws nothing where corners are square.
  void drawedges(const rect& area, const edge_colors& colors, const shape_options& shape = {});

  void drawborder(const rect& area, const paint_brush& brush, const border_options& options);

  /// The field of all hues; `corner_color` is for the pixels outside its rounded corners.
  void drawcolormatrix(const rect& area, colorvalue corner_color = nocolor, const shape_options& shape = {});

  /// A built-in icon at the interface zoom, with `color` for its black pixels.
  void drawicon(point at, icon_id icon, colorvalue color, const icon_look& options = {});
  /// A TEA picture, likewise.
  void drawpicture(point at, byte_view picture, colorvalue color, const picture_look& options = {});

  /// Scales `source` of an image into `box`. The options' clip is in the control's coordinates too; their owner mask is
  /// replaced, and their colorise colours count only while "coloriseimages" is on.
  void drawimage(const fixed_box& box, const raster& image, const rect& source, const compose_options& options = {});

  /// `at` is the top left of the first character's cell.
  void drawtext(point at, std::string_view text, colorvalue color, const text_options& options = {});

  /// For a painter that works on the surface itself: the surface, the control's corner on it, and what may be touched.
  [[nodiscard]] const canvas& surface() const { return surface_; }
  [[nodiscard]] point origin() const { return bounds_.origin(); }
  [[nodiscard]] const rect& surface_clip() const { return visible_; }

private:
  [[nodiscard]] paint_area area_of(const rect& shape, const shape_options& options) const;

  canvas surface_;
  rect bounds_;
  rect visible_;
  corner_style rounding_;
  paint_info info_;
};

}  // namespace orvin
