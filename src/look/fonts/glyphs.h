#pragma once

#include "core/bytes.h"
#include "core/color.h"
#include "look/painting/canvas.h"
#include "look/painting/corners.h"

namespace orvin {

/// Made from the glyphs as they are drawn; a font that was packed bold needs no `bold` here.
struct text_style {
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool dotted_underline = false;
  bool strikeout = false;
};

/// How text is drawn, and where it may go.
struct text_pen {
  colorvalue color = 0;
  rect clip;
  rect area;  ///< the box that the text belongs to; it clips too, with its corners
  corner_options corners;
  text_style style;

  /// Blurs the edges of glyphs: 0 not at all, 1 sideways, 2 to 4 all round and ever more.
  int soften = 0;
};

/// Draws the character `code` (clamped to 0..255) of a font blob with the top-left corner of its cell at `at`.
/// True also when none of it shows. False, with nothing drawn, for a damaged glyph, or when clip, area and canvas
/// have no pixel in common.
bool drawfontglyph(const canvas& target, byte_view blob, int code, point at, const text_pen& pen);

}  // namespace orvin
