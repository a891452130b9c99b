/*
 * Turns drawing calls in a control's own coordinates into paint operations on the shared surface.
 * Nearly every call goes through area_of, which shifts the shape by the control's origin and adds
 * the control's bounds, the visible rectangle as clip and the corner rounding; paintarea then gets
 * that together with a description of what to draw. Images take another way: drawimage works out
 * its own clip and calls composearea. Position, clip and look are fixed at construction, and no
 * drawing call changes them.
 */
#include "windowing/control_canvas.h"

#include <array>
#include <utility>

#include "look/applied.h"

namespace orvin {
namespace {

// Puts the colour with the lower grey level first when the shape asks for it: levels 200 and 90
// are swapped, 90 and 200 stay. A brush with one colour is left alone, since nocolor has no level
// to compare.
paint_brush in_order(paint_brush brush, const shape_options& shape) {
  if (shape.grey_order && brush.color2 != nocolor && greylevel(brush.color) > greylevel(brush.color2)) {
    std::swap(brush.color, brush.color2);
  }
  return brush;
}

}  // namespace

control_canvas::control_canvas(const canvas& surface, const rect& bounds, const rect& visible, corner_style rounding,
                               const paint_info& info)
    : surface_(surface), bounds_(bounds), visible_(visible), rounding_(rounding), info_(info) {}

paint_area control_canvas::area_of(const rect& shape, const shape_options& options) const {
  return {
      .control = bounds_,
      .clip = visible_,
      .shape = shape.moved(origin()),
      .corners = {.rounded = options.decorated && info_.decorated,
                  .style = rounding_,
                  .size_aware = options.corner_sizing},
  };
}

void control_canvas::drawvline(int x, int top, int bottom, colorvalue color, const shape_options& shape) {
  // Edges are inclusive, so a box whose left and right are equal is one pixel wide.
  paintarea(surface_, area_of({x, top, x, bottom}, shape), vertical_line{.color = color});
}

void control_canvas::drawhline(int left, int right, int y, colorvalue color, const shape_options& shape) {
  paintarea(surface_, area_of({left, y, right, y}, shape), horizontal_line{.color = color});
}

void control_canvas::fillrect(const rect& area, const paint_brush& brush, const shape_options& shape) {
  // Only the first colour decides: a brush without it draws nothing, whatever its second colour
  // is.
  if (brush.color != nocolor) paintarea(surface_, area_of(area, shape), filled_box{in_order(brush, shape)});
}

void control_canvas::fillrect(const rect& area, colorvalue color, const shape_options& shape) {
  fillrect(area, paint_brush{.color = color}, shape);
}

void control_canvas::drawoutline(const rect& area, const paint_brush& brush, const shape_options& shape) {
  if (brush.color == nocolor) return;
  box_outline outline = {in_order(brush, shape)};
  // The outline grows inwards with the zoom. At a zoom unit of 2 it is drawn at insets 0 and 1,
  // which keeps it inside the area.
  for (int ring = 0; ring < zoomunit(); ++ring) {
    paintarea(surface_, area_of(area.inset(ring), shape), outline);
    // The corners of an inner ring lie on the ring around it.
    outline.brush.corner_color = nocolor;
  }
}

void control_canvas::drawoutline(const rect& area, colorvalue color, const shape_options& shape) {
  drawoutline(area, paint_brush{.color = color}, shape);
}

void control_canvas::drawbox(const rect& area, const paint_brush& outline, const paint_brush& fill,
                             const shape_options& shape) {
  // Filled first, since the fill covers the whole area and would otherwise hide the outline.
  fillrect(area, fill, shape);
  drawoutline(area, outline, shape);
}

void control_canvas::drawedges(const rect& area, const edge_colors& colors, const shape_options& shape) {
  const paint_area where = area_of(area, shape);
  // Without active rounding there are no cut corners to colour.
  if (!where.corners.active()) return;
  const std::array<std::pair<box_corner, colorvalue>, 4> corners = {{
      {box_corner::top_left, colors.top_left},
      {box_corner::top_right, colors.top_right},
      {box_corner::bottom_left, colors.bottom_left},
      {box_corner::bottom_right, colors.bottom_right},
  }};
  // Each corner is a paint of its own, as the four may lie on different backgrounds.
  for (const auto& [which, color] : corners) {
    paintarea(surface_, where, outer_corners{.brush = {.color = color}, .which = which});
  }
}

void control_canvas::drawborder(const rect& area, const paint_brush& brush, const border_options& options) {
  const paint_area where = area_of(area, {.decorated = options.decorated});
  // Without a style name the border is plain rings. With one, the same width is passed as the
  // border of the named style.
  if (options.frame_style.empty()) {
    paintarea(surface_, where, ring_frame{.brush = brush, .rings = options.bands, .fade = options.fade});
  } else {
    paintarea(
        surface_, where,
        styled_frame{.brush = brush, .style = options.frame_style, .border = options.bands, .fade = options.fade});
  }
}

void control_canvas::drawcolormatrix(const rect& area, colorvalue corner_color, const shape_options& shape) {
  paintarea(surface_, area_of(area, shape), color_matrix{corner_color});
}

void control_canvas::drawicon(point at, icon_id icon, colorvalue color, const icon_look& options) {
  if (icon == icon_id::none) return;
  const bool colorise = applied().coloriseimages;
  const tea_style style = {
      .at = at + origin(),
      .color = color,
      .color2 = options.tint.value_or(colorise ? info_.entry->background : nocolor),
      .colorise = colorise,
      .zoomed = true,
      .brighten = options.highlighted,
      .dim = options.greyed,
  };
  // Without a clip the whole control is the shape; area_of still limits it to the visible part.
  paintarea(surface_, area_of(options.clip.value_or(info_.local), {.decorated = options.decorated}),
            builtin_icon{icon, style});
}

void control_canvas::drawpicture(point at, byte_view picture, colorvalue color, const picture_look& options) {
  const tea_style style = {
      .at = at + origin(),
      .color = color,
      .colorise = options.recolor,
      .zoomed = options.zoomed,
      .brighten = options.highlighted,
      .dim = options.greyed,
  };
  paintarea(surface_, area_of(options.clip.value_or(info_.local), options.shape), tea_picture{picture, style});
}

void control_canvas::drawimage(const fixed_box& box, const raster& image, const rect& source,
                               const compose_options& options) {
  compose_options placed = options;
  // The caller's clip is in control coordinates and the visible rectangle in surface coordinates,
  // so the latter is moved over, cut and moved back. With the origin at x 100, visible 120 to 199
  // becomes 20 to 99; a clip of 0 to 49 leaves 20 to 49, which is 120 to 149 on the surface.
  placed.clip = intersection(options.clip, visible_.moved(-origin())).moved(origin());
  if (placed.clip.empty()) return;
  placed.owner = surface_.owners();
  // Both colours are dropped together when the look does not colourise images, so the caller need
  // not check the setting.
  if (!applied().coloriseimages) placed.colorise_first = placed.colorise_second = nocolor;
  composearea(surface_.image(), box.moved(origin()), image, source, placed);
}

void control_canvas::drawtext(point at, std::string_view text, colorvalue color, const text_options& options) {
  if (text.empty()) return;
  // An empty blob means the chosen font is not there, and the root font takes its place below.
  const byte_view font = fontblob(options.font.value_or(info_.font));
  const text_run run = {
      .text = text,
      .font = font.empty() ? fontblob(root_font_slot) : font,
      .at = at + origin(),
      .color = color,
      .style = options.style,
      .soften = options.soften.value_or(applied().fontfeather),
      .layout = options.layout,
  };
  paintarea(surface_, area_of(options.clip.value_or(info_.local), {.decorated = options.decorated}), run);
}

}  // namespace orvin
