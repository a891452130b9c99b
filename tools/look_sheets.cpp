// Draws every icon, every colour scheme, every frame style and text in every style through the real painter, to be
// looked at.
//
//     look_sheets FOLDER/

#include <cstdio>
#include <string>

#include "core/files/files.h"
#include "imaging/access.h"
#include "imaging/codecs/image_io.h"
#include "imaging/fill.h"
#include "look/applied.h"
#include "look/artwork.h"
#include "look/fonts/font_cache.h"
#include "look/frames.h"
#include "look/icons.h"
#include "look/painter.h"
#include "support/worlds/test_look.h"

namespace orvin {
namespace {

// The gap between cells, and also the margin around the page.
constexpr int spacing = 8;
constexpr int label_indent = 4;
constexpr int window_row_height = 20;

/// A white page of equal cells.
class sheet {
public:
  // The number of rows is rounded up: 13 cells in 12 columns give 24 / 12 = 2. One more `spacing`
  // closes the far side of the page.
  sheet(extent cell, int columns, std::size_t count)
      : cell_(cell),
        columns_(columns),
        image_(32, columns * (cell.width + spacing) + spacing,
               (static_cast<int>(count) + columns - 1) / columns * (cell.height + spacing) + spacing) {
    imagefill(image_, white_color);
  }

  // Fills the page row by row. With 8 columns, the tenth call finds `used_` at 9 and gives column
  // 1 of row 1, both counted from 0. The page has no room for more rows than the count given to
  // the constructor calls for.
  rect next_cell() {
    const point corner{spacing + used_ % columns_ * (cell_.width + spacing),
                       spacing + used_ / columns_ * (cell_.height + spacing)};
    ++used_;
    return rect::at(corner, cell_);
  }

  template <typename Operation>
  void paint(const rect& shape, const Operation& operation, corner_options corners = {}) {
    paintarea(image_, {shape, shape, shape, corners}, operation);
  }

  // Centres the text by height: 14 pixels of text in a box of 20 start 3 down. The softening is
  // read from the look at this moment, so settings must be changed before the call.
  void label(const rect& box, std::string_view text, colorvalue color, text_style style = {}) {
    paint(box, text_run{.text = text,
                        .font = fontblob(regular_font_slot),
                        .at = {box.left + label_indent, box.top + (box.height() - looktextheight()) / 2},
                        .color = color,
                        .style = style,
                        .soften = applied().fontfeather});
  }

  bool save(const std::string& path) const {
    const result<tstr8> png = imagewrite(image_, "PNG");
    // Nothing is written when the encoding fails.
    return png && writefile(path, *png);
  }

private:
  extent cell_;
  int columns_;
  tbasicimage image_;
  int used_ = 0;
};

/// A window in the look in force, with a title, a selected row and a plain one.
void draw_window(sheet& page, const rect& window, std::string_view title) {
  constexpr corner_options rounded{.rounded = true};
  // The rows lie inside the border, whose width comes from the look, so callers set border and
  // scheme first.
  const rect inside = window.inset(lookbordersize());
  const auto row = [&](int index) {
    return rect::at({inside.left, inside.top + window_row_height * index}, {inside.width(), window_row_height});
  };
  const tvirtualinfo& standard = standard_look();
  const paint_brush frame{.color = standard.frame, .color2 = standard.frame2, .sparkle = true};

  page.paint(inside, filled_box{{.color = standard.background}});
  page.paint(row(0), filled_box{{.color = title_look().background}});
  // Painted after the background and the title bar, so that the frame lies over them, but before
  // the title's text.
  page.paint(window, styled_frame{frame, lookframestyle(), lookbordersize()}, rounded);
  page.label(row(0), title, title_look().text);
  page.paint(row(1).inset(1), filled_box{{.color = standard.highlight}}, rounded);
  page.label(row(1), "Selected", standard.text_highlight);
  page.paint(row(2).inset(1), box_outline{{.color = standard.border}}, rounded);
  page.label(row(2), "Plain", standard.text);
  // Shares the row of "Plain", 50 pixels further right.
  page.label(row(2).moved({50, 0}), "Disabled", standard.text_disable);
}

sheet scheme_sheet(test_look& look) {
  const std::vector<std::string> names = builtin_scheme_names();
  // A border of 8 on both sides leaves 76 - 16 = 60 pixels of height, just the three rows of a
  // window.
  sheet page({146, 76}, 12, names.size());
  look.set("bordersize", 8);
  for (const std::string& name : names) {
    // Must come before the window is drawn, since `draw_window` takes its colours from the look in
    // force.
    look.set("colorname", '?' + name);
    draw_window(page, page.next_cell(), name);
  }
  return page;
}

sheet frame_sheet(test_look& look) {
  const std::vector<std::string> names = frame_style_names();
  // The cells are larger for the wider border: 124 - 64 again leaves 60 pixels for three rows.
  sheet page({190, 124}, 8, names.size());
  look.set("bordersize", 32);
  // The settings outlive each sheet, so the last scheme of `scheme_sheet` would otherwise still be
  // in force.
  look.set("colorname", default_scheme_name);
  for (const std::string& name : names) {
    look.set("framename", name);
    draw_window(page, page.next_cell(), name);
  }
  return page;
}

sheet text_sheet(test_look& look) {
  constexpr text_style styles[] = {
      {}, {.bold = true}, {.italic = true}, {.underline = true}, {.dotted_underline = true}, {.strikeout = true}};
  constexpr int antialias_levels = 4;
  constexpr int soften_modes = 5;
  // One column for each style and one row for each pair of settings: 6 columns and 4 * 5 = 20
  // rows.
  sheet page({250, 16}, std::ssize(styles), std::size(styles) * antialias_levels * soften_modes);
  for (int antialias = 0; antialias < antialias_levels; ++antialias) {
    look.set("fontfeatherf", antialias);
    for (int soften = 0; soften < soften_modes; ++soften) {
      look.set("fontfeather", soften);
      // Starts with the two settings, so that a row can be identified on the finished page.
      const std::string text =
          std::to_string(antialias) + '/' + std::to_string(soften) + " Save As: wavy jiffy, 47 KB \x80\xE9";
      // The styles must be the innermost loop, as cells are handed out along a row and each style
      // keeps its own column.
      for (const text_style& style : styles) page.label(page.next_cell(), text, black_color, style);
    }
  }
  return page;
}

/// The ids of all built-in pictures, the default one first.
std::vector<icon_id> builtin_icons() {
  // Both ends belong to a range, so {500, 500} is a single id. Ids between the ranges are left
  // out.
  const std::pair<int, int> ranges[] = {{1, 12},    {14, 26},   {30, 102},  {170, 188}, {200, 206},
                                        {210, 213}, {220, 225}, {500, 500}, {505, 510}};
  std::vector<icon_id> ids;
  for (const auto& [first, last] : ranges) {
    for (int id = first; id <= last; ++id) ids.push_back(icon_id{id});
  }
  return ids;
}

/// Every icon with its id, on the background of a scheme and in its text colour, at a zoom.
bool save_icon_sheet(test_look& look, std::string_view scheme, int zoom, const std::string& path) {
  look.set("colorname", scheme);
  look.set("zoom", zoom);
  const tvirtualinfo& standard = standard_look();
  const int row_height = std::max(20 * zoom, looktextheight()) + spacing;
  constexpr int width = 1200;
  // Only a placeholder of the right width; its height is not known until the first pass is over.
  tbasicimage page(32, width, 1);
  // The first pass only measures and the second draws. Both must move `at` in the same way, or the
  // page height would not fit what is drawn, so `draw` guards the painting and never the layout.
  for (const bool draw : {false, true}) {
    point at{spacing, spacing};
    int tallest = row_height;
    for (const icon_id id : builtin_icons()) {
      const extent size = iconpicturesize(id);
      const std::string label = std::to_string(static_cast<int>(id));
      const int cell_width = size.width + spacing / 2 + fonttextwidth(regular_font_slot, label) + 2 * spacing;
      // With cells 56 wide, the 21st ends at 8 + 21 * 56 = 1184 and fits; the next would end at
      // 1240 and starts a new row.
      if (at.x + cell_width > width) {
        at = {spacing, at.y + tallest};
        tallest = row_height;
      }
      // Counted after a possible wrap, so that a tall icon adds to the height of the row it stands
      // in.
      tallest = std::max(tallest, size.height + spacing);
      if (draw) {
        paintarea(page, {imagerect(page), imagerect(page), rect::at(at, size)},
                  builtin_icon{id, {.at = at, .color = standard.text, .zoomed = true}});
        const rect text_box = rect::at({at.x + size.width + spacing / 2, at.y}, {cell_width, looktextheight()});
        paintarea(page, {imagerect(page), imagerect(page), text_box},
                  text_run{.text = label,
                           .font = fontblob(regular_font_slot),
                           .at = text_box.origin(),
                           .color = standard.text_disable,
                           .soften = applied().fontfeather});
      }
      at.x += cell_width;
    }
    // The cursors follow, with their alpha.
    at = {spacing, at.y + tallest};
    for (const char* name : {"black", "white", "orange", "pink", "yellow", "purple", "navy", "green", "grey"}) {
      tbasicimage cursor = imagenew32(1, 1);
      cursor.info().option = 1;
      if (draw && imageread(cursor, stored_cursor(name))) {
        // Each cursor pixel becomes a square of `zoom` by `zoom`: at zoom 2, columns 0 and 1 both
        // read source column 0.
        for (int y = 0; y < cursor.height() * zoom; ++y) {
          for (int x = 0; x < cursor.width() * zoom; ++x) {
            const pixel32 pixel = imagepixel32(cursor, {x / zoom, y / zoom});
            const point place{at.x + x, at.y + y};
            const pixel32 under = imagepixel32(page, place);
            // The colour goes in as opaque and its alpha separately, to be blended with what the
            // page already shows there.
            imagesetpixel(page, place, blend_pixels(under, {pixel.blue, pixel.green, pixel.red, 255}, pixel.alpha));
          }
        }
      }
      // Moves on even when a cursor could not be read, which leaves a gap and keeps the others in
      // place.
      at.x += 32 * zoom + spacing;
    }
    if (!draw) {
      // Here `at.y` is the top of the cursor row, so the height adds one cursor and a margin below
      // it.
      page = tbasicimage(32, width, at.y + 32 * zoom + 2 * spacing);
      imagefill(page, standard.background);
    }
  }
  const result<tstr8> png = imagewrite(page, "PNG");
  return png && writefile(path, *png);
}

}  // namespace
}  // namespace orvin

// Returns 2 for wrong usage and 1 when a sheet could not be saved.
int main(int argc, char** argv) {
  using namespace orvin;
  if (argc != 2) {
    std::fputs("usage: look_sheets FOLDER/\n", stderr);
    return 2;
  }
  // Put directly in front of the file names, so it has to end with a separator: out/ gives
  // out/icons-light-1.png.
  const std::string folder = argv[1];
  test_look look;
  bool saved = true;
  for (const int zoom : {1, 2}) {
    for (const auto& [name, scheme] : {std::pair{"light", "?Default"}, {"dark", "?Moon Blue"}}) {
      // After one failure, `saved` stays false and the remaining sheets are not drawn.
      saved =
          saved && save_icon_sheet(look, scheme, zoom, folder + "icons-" + name + "-" + std::to_string(zoom) + ".png");
    }
  }
  // The icon sheets end at zoom 2, while the cells and rows of the sheets below have fixed sizes.
  look.set("zoom", 1);
  // The sheets share one look and run from left to right, each setting what it needs before it
  // draws.
  saved = saved && scheme_sheet(look).save(folder + "schemes.png") && frame_sheet(look).save(folder + "frames.png") &&
          text_sheet(look).save(folder + "text.png");
  return saved ? 0 : 1;
}
