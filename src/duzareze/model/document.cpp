/*
 * Answers questions about a document by following the index of a character into the style, font or
 * picture table. The character's class decides which table that is, so it is checked before an
 * index is used. Paragraph alignment is read from the style of the closing line end.
 */
#include "duzareze/model/document.h"

namespace orvin {
namespace {

bool is_formatted(const character_style& style, char character) {
  return style.flags != font_flags{} || style.bkcolor != nocolor || style.bordercolor != nocolor ||
         (character == paragraph_mark && style.align != paragraph_align::left);
}

}  // namespace

titeminfo duzarezeitem(text_document& document, int position) {
  const char character = document.content.character(position);
  // A control character keeps the zero measures set here.
  titeminfo item{.ch = character, .kind = duzarezecharclass(character), .index = document.content.index(position)};
  if (item.kind == item_class::text) {
    item.fontslot = document.styles[item.index].fontslot;
    const packed_font& font = document.fonts.duzarezefontslot(item.fontslot, document.rules);
    // A plain char may be negative, hence the cast before indexing.
    item.width = font.widths[static_cast<unsigned char>(character)];
    item.height = font.height;
    item.ascent = font.ascent;
  } else if (item.kind == item_class::picture) {
    const extent size = document.rules.dataonly ? extent{1, 1} : document.pictures.image(item.index).size();
    item.width = size.width * document.rules.zoom;
    item.height = size.height * document.rules.zoom;
    item.ascent = item.height;
  }
  return item;
}

int paragraph_end(const text_document& document, int position) {
  const styled_text& content = document.content;
  // In "ab\ncd\n" position 4 gives 6, position 3 gives itself, and 99 is first clamped to 6.
  return content.clamp(content.next_line_end(content.clamp(position)));
}

paragraph_align duzarezeparaalign(const text_document& document, int position) {
  return style_at(document, paragraph_end(document, position)).align;
}

format_level duzarezeformatneed(const text_document& document) {
  const styled_text& content = document.content;
  if (content.length() <= 1) return format_level::plain;
  // One picture settles the answer, so this search comes before the walk through the styles.
  if (content.characters().find(picture_character) != std::string_view::npos) return format_level::full;
  for (int position = 1; position <= content.length(); ++position) {
    const char character = content.character(position);
    if (is_text_character(character) && is_formatted(style_at(document, position), character)) {
      return format_level::styles;
    }
  }
  return format_level::plain;
}

}  // namespace orvin
