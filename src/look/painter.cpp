/*
 * Paints boxes, outlines, lines, frames, the colour matrix, pictures and text onto a canvas, one
 * paintarea overload for each kind. Fills, outlines, lines, corners and the matrix meet in
 * paint_rows, which walks the visible rows, takes each row's colour from a gradient and lets the
 * operation hand its columns to a row_writer. Frames are first broken into bands and then painted
 * as box outlines, ring by ring. Pictures and text go to their own drawing functions, with the
 * clip worked out here.
 */
#include "look/painter.h"

#include <algorithm>
#include <vector>

#include "core/numbers.h"
#include "look/frames.h"
#include "look/icons.h"
#include "look/painting/gradient.h"
#include "look/painting/row_writer.h"
#include "look/painting/spectrum.h"

namespace orvin {
namespace {

rect clip_of(const canvas& target, const paint_area& area) {
  return intersection(intersection(area.control, area.clip), target.bounds());
}

/// The visible part of a shape, with the corners that its size gives it.
struct visible_shape {
  // The outline lies on the whole shape, so a shape cut by the clip gets no new corners at the
  // cut. Its corner size, however, follows the visible part: a size-aware large corner turns small
  // when just 8 columns of a 20-pixel box can be seen.
  visible_shape(const canvas& target, const paint_area& area)
      : visible(intersection(area.shape, clip_of(target, area))),
        outline(area.shape, area.corners, smaller_side(visible)) {}

  // In a row without an inset the span ends one column before the shape and is therefore empty.
  // With the shape's left at 10 and an inset of 3 it covers columns 10 to 12.
  row_span left_of_outline(int y) const { return {visible.left, outline.roundrowspan(y).left - 1}; }
  row_span right_of_outline(int y) const { return {outline.roundrowspan(y).right + 1, visible.right}; }

  // Must stay declared before `outline`, whose initialiser reads it; members are initialised in
  // the order of their declaration.
  rect visible;
  rounded_shape outline;
};

/// Calls `paint_row(writer, y, color)` for each visible row, and gives the pixels outside the corners their colour.
template <typename PaintRow>
void paint_rows(const canvas& target, const visible_shape& shape, const paint_brush& brush, const PaintRow& paint_row) {
  // Without a main colour the corner colour is not painted either, so an operation that ignores
  // the main colour still has to pass one.
  if (shape.visible.empty() || brush.color == nocolor) return;
  row_writer writer(target, shape.visible, brush.sparkle);
  // Built on the whole shape, not its visible part, so that a partial repaint gives each row the
  // same colour as a full one.
  const gradient colors(brush, shape.outline.bounds());
  for (int y = shape.visible.top; y <= shape.visible.bottom; ++y) {
    // Has to come before any painting, because the writer keeps the row number for the calls that
    // follow.
    writer.begin_row(y);
    paint_row(writer, y, colors.color_at(y));
    if (brush.corner_color == nocolor) continue;
    // Painted flat, so the pixels outside the corners get no sparkle even when the brush asks for
    // it.
    writer.paint_flat(shape.left_of_outline(y), brush.corner_color);
    writer.paint_flat(shape.right_of_outline(y), brush.corner_color);
  }
}

// The line itself is a square-cornered shape; its ends are cut by the control's outline instead.
// In a control 20 pixels wide and high with large corners, a line along the top covers columns 3
// to 16, and one down the left side starts in the sixth row, the first without an inset.
void paint_line(const canvas& target, const paint_area& area, const rect& line, const paint_brush& brush) {
  const rounded_shape control(area.control, area.corners);
  const visible_shape shape(target, {.control = area.control, .clip = area.clip, .shape = line});
  paint_rows(target, shape, brush,
             [&](row_writer& writer, int y, colorvalue color) { writer.paint(control.roundrowspan(y), color); });
}

/// Paints bands as rings from the outside of the shape inwards, each band running from its outer to its inner colour.
void paint_bands(const canvas& target, const paint_area& area, const std::vector<frame_band>& bands,
                 const paint_brush& brush, const frame_fade& fade) {
  if (brush.color == nocolor) return;
  paint_area ring_area = area;
  box_outline ring{{.corner_color = brush.corner_color, .sparkle = brush.sparkle, .shade = brush.shade}};
  for (const frame_band& band : bands) {
    for (int done = 0; done < band.width; ++done) {
      // A frame thicker than its box ends here, once the rings have used up the shape.
      if (ring_area.shape.empty()) return;
      // The address tells the last band apart from an earlier one with equal contents, which works
      // because the loop takes the bands by reference.
      const bool innermost = &band == &bands.back() && done + 1 == band.width;
      if (innermost && area.corners.style == corner_style::small_frame) {
        ring_area.corners.style = corner_style::small_thin;
      }
      // Counts the ring being painted as done: a band of width 4 gives 25, 50, 75 and 100, so its
      // last ring has the full inner colour. A band of width 1 gives 100 at once.
      const int percent = static_cast<int>(divide_rounded((done + std::int64_t{1}) * 100, band.width));
      ring.brush.color = blendcolor(fade.percent, mixcolor(band.outer, band.inner, percent), fade.toward);
      paintarea(target, ring_area, ring);
      // The outermost ring alone fills the corners. A further ring would lay the corner colour
      // over pixels of the ring around it.
      ring.brush.corner_color = nocolor;
      ring_area.shape = ring_area.shape.inset(1);
    }
  }
}

colorvalue second_color(const paint_brush& brush) {
  return brush.color2 == nocolor ? brush.color : brush.color2;
}

}  // namespace

void paintarea(const canvas& target, const paint_area& area, const vertical_line& line) {
  const rect column{area.shape.left, area.shape.top, area.shape.left, area.shape.bottom};
  paint_line(target, area, column, {.color = line.color, .sparkle = line.sparkle});
}

void paintarea(const canvas& target, const paint_area& area, const horizontal_line& line) {
  const rect row{area.shape.left, area.shape.top, area.shape.right, area.shape.top};
  paint_line(target, area, row, {.color = line.color, .sparkle = line.sparkle});
}

void paintarea(const canvas& target, const paint_area& area, const filled_box& box) {
  const visible_shape shape(target, area);
  paint_rows(target, shape, box.brush,
             [&](row_writer& writer, int y, colorvalue color) { writer.paint(shape.outline.roundrowspan(y), color); });
}

void paintarea(const canvas& target, const paint_area& area, const box_outline& outline) {
  const visible_shape shape(target, area);
  paint_rows(target, shape, outline.brush, [&](row_writer& writer, int y, colorvalue color) {
    // Compared with the shape, not its visible part, so an outline cut by the clip stays open at
    // the cut.
    if (y == area.shape.top || y == area.shape.bottom) return writer.paint(shape.outline.roundrowspan(y), color);
    const row_edges edges = shape.outline.roundrowedges(y);
    writer.paint(edges.left, color);
    writer.paint(edges.right, color);
  });
}

void paintarea(const canvas& target, const paint_area& area, const outer_corners& corners) {
  if (!area.corners.active()) return;
  const visible_shape shape(target, area);
  const auto wanted = [&](box_corner corner) { return corners.which == corner || corners.which == box_corner::all; };
  paint_brush brush = corners.brush;
  // Here the main colour paints the outer pixels. A corner colour left in the brush would make
  // paint_rows fill all four corners, whichever was asked for.
  brush.corner_color = nocolor;
  paint_rows(target, shape, brush, [&](row_writer& writer, int y, colorvalue color) {
    // The halves overlap so that no row is left out: with visible rows 0 to 9, half is 5 and rows
    // 4 and 5 belong to both. A single row counts as upper and lower.
    const int half = shape.visible.height() / 2;
    const bool upper = y <= shape.visible.top + half;
    const bool lower = y >= shape.visible.bottom - half;
    if ((upper && wanted(box_corner::top_left)) || (lower && wanted(box_corner::bottom_left))) {
      writer.paint(shape.left_of_outline(y), color);
    }
    if ((upper && wanted(box_corner::top_right)) || (lower && wanted(box_corner::bottom_right))) {
      writer.paint(shape.right_of_outline(y), color);
    }
  });
}

void paintarea(const canvas& target, const paint_area& area, const ring_frame& frame) {
  // A single ring is painted wholly in the band's inner colour, so `color` has to be given as that
  // too, or `color2` would show.
  const colorvalue inner = frame.rings == 1 ? frame.brush.color : second_color(frame.brush);
  paint_bands(target, area, {{frame.rings, frame.brush.color, inner}}, frame.brush, frame.fade);
}

void paintarea(const canvas& target, const paint_area& area, const styled_frame& frame) {
  frame_style_reader reader(frame.style, frame.border, {frame.brush.color, second_color(frame.brush)});
  // Collected before painting, since paint_bands must know which band is the last to find the
  // innermost ring.
  std::vector<frame_band> bands;
  while (const auto band = reader.framestyleband()) bands.push_back(*band);
  paint_bands(target, area, bands, frame.brush, frame.fade);
}

void paintarea(const canvas& target, const paint_area& area, const color_matrix& matrix) {
  const visible_shape shape(target, area);
  if (shape.visible.empty()) return;
  std::vector<spectrum_hue> hues;
  for (int x = shape.visible.left; x <= shape.visible.right; ++x) {
    // Measured over the whole shape, so clipping does not shift the hues. At a width of 200 the
    // values run from 0.005 to 1.
    hues.push_back(hue_at(static_cast<double>(x - area.shape.left + 1) / area.shape.width()));
  }
  // At least 1, as a shape one row high would otherwise cause a division by zero below.
  const int half = std::max(area.shape.height() / 2, 1);
  std::vector<pixel32> row(hues.size());
  // Black serves to get past the test for `nocolor` in paint_rows; the row function ignores it.
  const paint_brush brush{.color = black_color, .corner_color = matrix.corner_color};
  paint_rows(target, shape, brush, [&](row_writer& writer, int y, colorvalue) {
    // Runs from -1 at the top through 0 in the middle towards 1: at a height of 100, row 0 gives
    // -1, row 50 gives 0 and row 99 gives 0.98.
    const double darkness = std::clamp(static_cast<double>(y - area.shape.top - half) / half, -1.0, 1.0);
    for (std::size_t i = 0; i < row.size(); ++i) row[i] = shade_hue(hues[i], darkness);
    // The colours start at the left visible column, which is how paint_each indexes them.
    writer.paint_each(shape.outline.roundrowspan(y), row);
  });
}

void paintarea(const canvas& target, const paint_area& area, const builtin_icon& icon) {
  paintarea(target, area, tea_picture{iconpicture(icon.icon), icon.style});
}

void paintarea(const canvas& target, const paint_area& area, const tea_picture& picture) {
  // The picture gets the full shape beside the clip, so a partly hidden one is still placed by its
  // whole box.
  teadraw(target, picture.picture, picture.style, clip_of(target, area), area.shape, area.corners);
}

void paintarea(const canvas& target, const paint_area& area, const text_run& text) {
  const rect clip = clip_of(target, area);
  const text_pen pen{.color = text.color,
                     .clip = clip,
                     .area = intersection(area.shape, clip),
                     .corners = area.corners,
                     .style = text.style,
                     .soften = text.soften};
  drawfonttextlayout(target, text.layout, text.font, text.text, text.at, pen);
}

}  // namespace orvin
