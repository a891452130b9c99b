#pragma once

#include <cstdint>
#include <vector>

#include "core/color.h"
#include "core/containers/bytes.h"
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

/// Draws glyphs of one font with one pen. It borrows the canvas's image and the blob.
class glyph_renderer {
public:
  glyph_renderer(const canvas& target, byte_view blob, const text_pen& pen);

  /// Draws the character `code` (clamped to 0..255) with the top-left corner of its cell at `at`. True also when none
  /// of it shows. False, with nothing drawn, for a damaged glyph, or when clip, area and canvas have no pixel in
  /// common.
  bool draw(int code, point at);

private:
  template <typename Pixel>
  class drawing;

  /// The part of a glyph, in its own columns and rows, that can show.
  rect visible_part(int width, point at) const;

  /// Fills `brightness_` with that part.
  bool decode(std::uint32_t offset, int width, const rect& part);

  /// How far italics move a row of the cell to the right.
  int slant(int row) const;

  canvas target_;
  byte_view blob_;
  text_pen pen_;
  rect clip_;
  rounded_shape area_;
  int height_;
  int baseline_;
  std::vector<std::uint8_t> brightness_;
  std::vector<std::uint8_t> ink_map_;
};

/// `glyph_renderer::draw` for a single glyph.
inline bool drawfontglyph(const canvas& target, byte_view blob, int code, point at, const text_pen& pen) {
  return glyph_renderer(target, blob, pen).draw(code, at);
}

}  // namespace orvin
