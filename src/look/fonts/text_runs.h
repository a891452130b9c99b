// Drawing and measuring a line of Windows-1252 text, as one run or in columns that tabs separate.
#pragma once

#include <optional>
#include <string_view>

#include "core/containers/bytes.h"
#include "look/fonts/font_blob.h"
#include "look/fonts/glyphs.h"

namespace orvin {

/// The built-in column layouts, named by their widths for a font 14 pixels high; `r` marks a right-aligned column.
enum class tab_layout {
  none = 0,
  w100_120 = 1,
  w100_120r = 2,
  w100_500 = 3,
  w120_120_300 = 4,
  w120_120r_300 = 5,
  w250_300 = 6,
  w250_400 = 7,
  w250_100r_300 = 8,
};

/// One column, in pixels from the start of the text.
struct text_column {
  int left = 0;
  int right = 0;  ///< inclusive
  int width = 0;
  int gap = 0;  ///< kept free inside each edge
  bool right_aligned = false;
  int total_width = 0;  ///< of all the columns
  int column_count = 0;
};

/// The column of that index (a negative one counts as 0), scaled to the font. Nothing when there is no such column.
std::optional<text_column> fontcolumnlayout(tab_layout layout, int index, int cell_height);

/// Draws `text` with the top-left corner of its first cell at `at`. Stops with false at the first glyph that fails,
/// and at a column that the layout lacks.
bool drawfonttextlayout(const canvas& target, tab_layout layout, byte_view blob, std::string_view text, point at,
                        const text_pen& pen);

inline bool drawfonttext(const canvas& target, byte_view blob, std::string_view text, point at, const text_pen& pen) {
  return drawfonttextlayout(target, tab_layout::none, blob, text, at, pen);
}

/// The width of a run in pixels.
int measurefontbytes(byte_view blob, std::string_view text);

/// The same; but in columns, any text that is not empty is as wide as the whole layout.
int measurefonttext(tab_layout layout, byte_view blob, std::string_view text);

}  // namespace orvin
