// A document: its characters, and the tables that their indexes refer to.
#pragma once

#include "duzareze/model/fonts.h"
#include "duzareze/model/pictures.h"
#include "duzareze/model/styled_text.h"
#include "duzareze/model/styles.h"

namespace orvin {

/// How much formatting an engine accepts, or a document needs.
enum class format_level {
  plain,
  styles,  ///< character styles
  full,    ///< also alignment and pictures
};

struct text_document {
  styled_text content{"\n", 0};  ///< always ends with a line end
  style_table styles;
  font_table fonts;
  picture_table pictures;
  font_rules rules;
};

/// One item and the room it takes, in pixels.
struct titeminfo {
  char ch = 0;
  item_class kind = item_class::other;
  int index = 0;  ///< of its style or its picture
  int fontslot = 0;
  int width = 0;
  int height = 0;
  int ascent = 0;
};

/// The item at a position, which must exist. Packs its font or decodes its picture if that is still to do.
[[nodiscard]] titeminfo duzarezeitem(text_document& document, int position);

/// The style of the text character at a position, which must exist.
[[nodiscard]] inline const character_style& style_at(const text_document& document, int position) {
  return document.styles[document.content.index(position)].style;
}

/// The line end that closes the paragraph of a position, which is clamped.
[[nodiscard]] int paragraph_end(const text_document& document, int position);

/// The alignment of the paragraph of a position, which is clamped.
[[nodiscard]] paragraph_align duzarezeparaalign(const text_document& document, int position);

/// The lowest level that keeps the document's formatting. The colour of text alone does not count.
[[nodiscard]] format_level duzarezeformatneed(const text_document& document);

}  // namespace orvin
