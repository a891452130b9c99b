/*
 * Paints the visible part of a document into a raster, line by line and item by item.
 * `duzarezepaint` turns down an engine that is not ready and empty areas; `page_painter` then
 * fixes the paintable area and the page's origin once and walks down from the line at the top of
 * the view. The address found last is carried from item to item, so items must be visited in
 * rising order. Painting also writes to the engine: it notes whether it came by the caret, and
 * where it meets text not yet wrapped it queues the wrapping and asks for another paint.
 */
#include "look/painter.h"

#include <algorithm>

#include "core/text/text.h"
#include "duzareze/editing/caret.h"
#include "duzareze/editing/tables.h"
#include "duzareze/engine.h"
#include "duzareze/layout/view.h"
#include "duzareze/layout/wrapping.h"
#include "look/fonts/glyphs.h"

namespace orvin {
namespace {

constexpr int longest_address = 1000;
constexpr int selected_background_shade = -35;
constexpr int darkest_colorised_grey = 100;
constexpr int lightest_colorised_grey = 230;

/// The web or mail address that begins at a position; empty when none does.
text_range address_at(const styled_text& content, int position) {
  // An address can begin only where a word does, so a visible character just before rules it out.
  // Position 1 has nothing before it.
  if (position > 1 && is_visible_character(content.character(position - 1))) return {};
  const std::string_view text = content.characters({position, longest_address});
  if (!isurl(text, /*allow_mail=*/true)) return {};
  // The range ends at the first character that is not visible, or where the text that was taken
  // ends: 12 visible characters and then a space give a count of 12.
  return {position, static_cast<int>(std::ranges::find_if_not(text, is_visible_character) - text.begin())};
}

bool colorises(const engine_colors& colors) {
  // Both page colours must be set, because the shades are mixed from the two.
  return colors.override2 && colors.colorise2 && colors.pagecolor2 != nocolor && colors.pagefontcolor2 != nocolor;
}

/// A picture's colour as a shade between the page and its text.
colorvalue colorised(colorvalue color, const engine_colors& colors) {
  const colorvalue page = colors.pagecolor2;
  const colorvalue ink = colors.pagefontcolor2;
  // The grey is held between 100 and 230 and turned round when the ink is darker than the page, so
  // that a picture's tones run the same way on dark and light pages. With dark ink, a grey of 250
  // becomes 230 and then 25, and a grey of 40 becomes 100 and then 155.
  int share = std::clamp<int>(greylevel(color), darkest_colorised_grey, lightest_colorised_grey);
  if (greylevel(ink) < greylevel(page)) share = 255 - share;
  return rgbcolor(blend_channel(red_of(page), red_of(ink), share), blend_channel(green_of(page), green_of(ink), share),
                  blend_channel(blue_of(page), blue_of(ink), share));
}

/// One item where it lies in the buffer.
struct placed_item {
  int position = 0;
  titeminfo info;
  rect cell;  ///< as high as its line
  int baseline = 0;
};

class page_painter {
public:
  // Members are initialised in the order of their declaration, and `area_` asks `target_` for its
  // bounds, so `target_` must stay declared before it. The origin may lie outside the view: a view
  // that starts at x 20 and is scrolled by 50 puts the page's left edge at -30.
  page_painter(tduzareze& core, raster& buffer, const document_canvas& where)
      : core_(core),
        target_(buffer, where.mask),
        where_(where),
        area_(intersection(intersection(where.view, where.clip), target_.bounds())),
        origin_(where.view.origin() - point{view_left(core), view_top(core)}),
        selection_(selection_of(core)) {}

  void paint() {
    const line_layout& layout = core_.layout;
    // Cleared ahead of the early return, so a paint that shows no lines also leaves it false.
    core_.cursor.caretdrawn = false;
    if (area_.empty() || layout.linecount() == 0) return;

    const int first_line = layout.line_at(view_top(core_));
    for (int line = first_line; layout.has_line(line) && origin_.y + layout[line].y <= area_.bottom; ++line) {
      // Stripes are counted from the first line in view, not from the start of the document. They
      // go down before the line's items, which would otherwise be covered.
      if ((line - first_line) % 2 == 0) fill(row_of(layout[line]), where_.stripes);
      if (!paint_line(line)) return;
    }
  }

private:
  rect row_of(const text_line& line) const {
    // The edges of a rectangle belong to it, hence the 1 taken off: a line from y 40 with its
    // bottom at 60 fills rows 40 to 59.
    return {area_.left, origin_.y + line.y, area_.right, origin_.y + line.bottom() - 1};
  }

  /// False when it came to text that is not laid out yet, which the next paint will show.
  bool paint_line(int index) {
    const text_line line = core_.layout[index];
    const text_range items = items_of_line(core_, index);
    const rect row = row_of(line);
    int x = origin_.x + line.x;
    for (int position = items.start; position < items.end() && x <= area_.right; ++position) {
      if (position > core_.layout.wrappedto()) {
        // The request reaches past this position by `wrapahead`, and `mustpaint` is set because
        // the rest of the view is still to be painted.
        queue_wrap_to(core_, position + wrapahead);
        core_.view.mustpaint = true;
        return false;
      }
      const titeminfo info = duzarezeitem(core_.document, position);
      // An item 8 wide at x 100 has its right edge at 107, and the next one starts at 108.
      paint_item({position, info, {x, row.top, x + info.width - 1, row.bottom}, row.top + line.ascent});
      x += info.width;
    }
    return true;
  }

  void paint_item(const placed_item& item) {
    // This comes before the painting, which reads `address_` for the dotted underline. A new
    // search is made only outside the range already known: after an address at 10 to 29, the next
    // is at position 30.
    if (core_.options.linkson && !address_.contains(item.position)) {
      address_ = address_at(core_.document.content, item.position);
    }
    // Items to the left of the area are not drawn, but they still had to be visited for their
    // width and for an address that may run on into view.
    if (item.cell.right + 1 >= area_.left) {
      if (item.info.kind == item_class::text && item.info.ch != paragraph_mark) paint_character(item);
      if (item.info.kind == item_class::picture) paint_picture(item);
    }
    if (item.position == core_.cursor.caret) paint_caret(item);
  }

  colorvalue background_of(const placed_item& item, const character_style& style) const {
    const engine_colors& colors = core_.colors;
    const bool selected = selection_.contains(item.position);
    // A highlight inside the selection gets a shade of the selection colour, so that it still
    // differs from the plain text selected around it.
    if (style.bkcolor == nocolor) return selected ? colors.selcolor : nocolor;
    if (selected) return shadecolor(colors.selcolor, selected_background_shade);
    return colors.override2 ? colors.selcolor : style.bkcolor;
  }

  colorvalue ink_of(const placed_item& item, const character_style& style) const {
    const engine_colors& colors = core_.colors;
    if (selection_.contains(item.position)) return colors.selfontcolor;
    // Under the override a highlight is painted in `selcolor`, so its text takes the ink that
    // belongs to that colour.
    if (colors.override2) return style.bkcolor == nocolor ? colors.pagefontcolor2 : colors.selfontcolor;
    return duzarezestylecolor(core_, item.info.index);
  }

  void paint_character(const placed_item& item) {
    text_document& document = core_.document;
    const character_style& style = document.styles[item.info.index].style;
    // The background comes before the test for a tab, which has no glyph but must still show a
    // selection or highlight.
    fill(item.cell, background_of(item, style));
    if (item.info.ch == '\t') return;

    const text_pen pen{.color = ink_of(item, style),
                       .clip = area_,
                       .area = area_,
                       .corners = where_.corners,
                       .style = {.italic = style.flags.italic,
                                 .underline = style.flags.underline,
                                 .dotted_underline = address_.contains(item.position),
                                 .strikeout = style.flags.strikeout},
                       .soften = core_.view.feather};
    // Without the cast, a character above 127 could become a negative number. The glyph's top lies
    // its ascent above the baseline: 40 and 12 give row 28.
    drawfontglyph(target_, document.fonts.duzarezefontslot(item.info.fontslot, document.rules).blob,
                  static_cast<unsigned char>(item.info.ch), {item.cell.left, item.baseline - item.info.ascent}, pen);
  }

  void paint_picture(const placed_item& item) {
    if (core_.document.rules.dataonly) return;
    const tbasicimage& image = core_.document.pictures.image(item.info.index);
    const auto source = image.pixels<pixel24>();
    const int zoom = core_.document.rules.zoom;
    const bool colorise = colorises(core_.colors);
    // The picture stands on the baseline, but its top is never placed above the line's: at
    // baseline 50, a height of 30 starts at row 20.
    const point corner{item.cell.left, std::max(item.baseline - item.info.height, item.cell.top)};

    recolor(rect::at(corner, {item.info.width, item.info.height}), [&](point at, colorvalue) {
      // Dividing by the zoom repeats each source pixel: at zoom 2, columns 6 and 7 both read
      // source column 3.
      const pixel24 pixel = source.at((at.x - corner.x) / zoom, (at.y - corner.y) / zoom);
      // The top left pixel's colour counts as transparent, and `nocolor` makes `recolor` leave
      // what is underneath.
      if (image.info().transparent && pixel == source.at(0, 0)) return nocolor;
      return colorise ? colorised(color_from_pixel(pixel), core_.colors) : color_from_pixel(pixel);
    });
    if (selection_.contains(item.position)) {
      // Must follow the picture, since it blends with the pixels that are now in the buffer.
      recolor(item.cell, [&](point, colorvalue old) { return blendcolor(50, old, core_.colors.selcolor); });
    }
  }

  /// As high as the item before it, and in the colour that it is shown in.
  void paint_caret(const placed_item& item) {
    // Set before the test below, so it also holds while the caret is blinked off or the focus is
    // elsewhere.
    core_.cursor.caretdrawn = true;
    if (!core_.cursor.caretvisible || !core_.options.havefocus) return;
    // At position 1 there is no item before, so the item there gives the height itself.
    const titeminfo before = duzarezeitem(core_.document, std::max(item.position - 1, 1));
    // A picture's index counts pictures, not styles, so style 0 stands in for it.
    const int style = before.kind == item_class::text ? before.index : 0;
    const colorvalue color = core_.colors.override2 ? core_.colors.pagefontcolor2 : duzarezestylecolor(core_, style);
    fill(rect::at({item.cell.left, item.baseline - before.ascent}, {1, before.height}), color);
  }

  void fill(const rect& shape, colorvalue color) {
    // Callers pass `nocolor` freely to mean that nothing is to be painted.
    if (color == nocolor) return;
    paintarea(target_, {.control = area_, .clip = area_, .shape = intersection(shape, area_)},
              filled_box{{.color = color}});
  }

  /// Gives each pixel of a shape that may be painted the colour that `choose` makes of its place and its old colour,
  /// unless that is `nocolor`.
  template <typename Choose>
  void recolor(const rect& shape, const Choose& choose) {
    // `choose` is called with places inside `area_` only, even if the shape reaches beyond it.
    const rect part = intersection(shape, area_);
    target_.with_rows([&](auto pixels) {
      for (int y = part.top; y <= part.bottom; ++y) {
        const owner_mask::row_test owned = target_.owners().row(y);
        for (int x = part.left; x <= part.right; ++x) {
          const colorvalue color = choose(point{x, y}, color_from_pixel(pixels.at(x, y)));
          if (color != nocolor && owned.allows(x)) store_pixel(pixels.at(x, y), pixel_from_color(color));
        }
      }
    });
  }

  tduzareze& core_;
  canvas target_;
  const document_canvas& where_;
  rect area_;     ///< all that may be painted
  point origin_;  ///< the top left of the page
  text_range selection_;
  text_range address_;
};

}  // namespace

bool duzarezepaint(tduzareze& core, raster& buffer, const document_canvas& where) {
  if (!duzarezeready(core) || canvas(buffer).bounds().empty() || where.view.empty() || where.clip.empty()) return false;
  page_painter(core, buffer, where).paint();
  // True even if the paint stopped at text that is not wrapped; `mustpaint` is then set.
  return true;
}

}  // namespace orvin
