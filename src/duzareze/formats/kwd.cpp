/*
 * Converts between the engine's styled text and a simpler form: one font, two text colours, a page
 * colour and one byte of flags for each character. The chunks come in a fixed order: signature,
 * "info", an empty "font", "text" and "styl". Reading builds a style for each combination of
 * flags, so that a character's flags serve as its style index. Writing takes the font from the
 * first text character and reduces the other styles to flags and the two colours.
 */
#include "duzareze/formats/kwd.h"

#include <string_view>

#include "core/text/text.h"
#include "duzareze/formats/chunk_file.h"

namespace orvin {
namespace {

constexpr int bold_bit = 1;
constexpr int italic_bit = 2;
constexpr int underline_bit = 4;
constexpr int strikeout_bit = 8;
constexpr int highlight_bit = 16;
constexpr int second_color_bit = 32;
// The six bits together, 1 + 2 + 4 + 8 + 16 + 32. As a mask it keeps a byte from the file within
// the 64 styles: 255 becomes 63.
constexpr int known_bits = 63;

constexpr std::string_view signature = "KWD1";
constexpr std::string_view font_tag = "font";
constexpr std::string_view text_tag = "text";
constexpr std::string_view flags_tag = "styl";

// Keys of the "info" chunk that only this format writes.
constexpr std::string_view font_name_key = "fontname";
constexpr std::string_view font_size_key = "fontsize";
constexpr std::string_view font_color_key = "fontcolor";
constexpr std::string_view second_color_key = "fontcolor2";
constexpr std::string_view font_style_key = "fontstyle";

// The text colour is chosen before the highlight, which then moves it behind the character and
// draws the character in the page colour. Flags 17, bold and highlight, give bold text in
// colors.page on colors.font.
character_style style_from_flags(int flags, character_style style, const kwd_colors& colors) {
  style.flags = {.bold = (flags & bold_bit) != 0,
                 .italic = (flags & italic_bit) != 0,
                 .underline = (flags & underline_bit) != 0,
                 .strikeout = (flags & strikeout_bit) != 0};
  style.color = (flags & second_color_bit) != 0 ? colors.second : colors.font;
  if ((flags & highlight_bit) != 0) {
    style.bkcolor = style.color;
    style.color = colors.page;
  }
  return style;
}

// Font name, size and alignment have no bit and are lost here. A colour other than the main one
// sets the same bit whatever it is, so plain red and plain blue text beside black both become 32.
std::uint8_t flags_from_style(const character_style& style, const kwd_colors& colors) {
  return static_cast<std::uint8_t>(
      (style.flags.bold ? bold_bit : 0) | (style.flags.italic ? italic_bit : 0) |
      (style.flags.underline ? underline_bit : 0) | (style.flags.strikeout ? strikeout_bit : 0) |
      (is_highlighted(style, colors.page) ? highlight_bit : 0) | (style.color != colors.font ? second_color_bit : 0));
}

using style_list = std::vector<const character_style*>;

// One pointer for each text character, in order, with repeats, so that the flags made from the
// list line up with the text. The pointers lead into the document's style table and hold only
// while it stays unchanged.
style_list styles_of_text(const text_document& document, const styled_text& items) {
  style_list styles;
  for (int position = 1; position <= items.length(); ++position) {
    if (is_text_character(items.character(position))) styles.push_back(&document.styles[items.index(position)].style);
  }
  return styles;
}

/// The first colour, of a character or behind one, that the main colours do not cover.
colorvalue second_color(const style_list& styles, const kwd_colors& colors) {
  for (const character_style* style : styles) {
    if (style->color != colors.font) return style->color;
    if (is_highlighted(*style, colors.page) && style->bkcolor != colors.font) return style->bkcolor;
  }
  return colors.second;
}

tstr8 info_text(const tduzareze& core, const character_style& font, const kwd_colors& colors) {
  // The wrap style is derived from the widths, not taken from core.page.wrapstyle: a page of 800
  // in a view of 600 is stored as paper, equal widths as view.
  const wrap_mode wrapstyle = core.page.pagewidth != core.view.viewwidth ? wrap_mode::paper : wrap_mode::view;
  tvars8 info;
  info.setbool(info_landscape, false);
  info.setbool(info_system_scheme, false);
  info.setint(info_wrap_style, static_cast<int>(wrapstyle));
  info.settext(font_name_key, font.name);
  info.setint(font_size_key, font.size);
  info.setint(font_color_key, colors.font);
  info.setint(second_color_key, colors.second);
  info.setint(font_style_key, 0);
  info.setint(info_page_color, colors.page);
  return info.exporttext();
}

}  // namespace

// A chunk that is missing, cut short or out of order makes the whole read fail, whereas a missing
// setting falls back to its default.
result<stored_document> read_kwd(byte_view bytes) {
  byte_reader source(bytes);
  const std::optional<tvars8> info = read_document_head(source, signature);
  if (!info || !expect_chunk(source, font_tag)) return error::unknown_format;
  const std::optional<byte_view> text = expect_chunk(source, text_tag);
  const std::optional<byte_view> flag_bytes = expect_chunk(source, flags_tag);
  if (!text || !flag_bytes) return error::unknown_format;

  kwd_colors colors;
  colors.font = info->getintdef(font_color_key, colors.font);
  colors.second = info->getintdef(second_color_key, colors.second);
  colors.page = info->getintdef(info_page_color, colors.page);
  const character_style font{.name = textordefault(cleanfontname(info->gettext(font_name_key)), first_font_alias),
                             .size = clamp_font_size(info->getintdef(font_size_key, default_font_size))};

  stored_document stored{.pagecolor = colors.page, .colors = colors};
  for (int flags = 0; flags <= known_bits; ++flags) stored.styles[flags].style = style_from_flags(flags, font, colors);
  byte_reader flags_source(*flag_bytes);
  for (const char character : text_of(*text)) {
    // The flag byte is read before the character is tested, so a dropped character uses up its
    // byte too. Otherwise the characters after it would take their neighbours' flags.
    const int flags = flags_source.u8() & known_bits;
    if (is_text_character(character)) stored.content.append(character, flags);
  }
  return stored;
}

tstr8 write_kwd(const tduzareze& core, const styled_text& items) {
  const style_list styles = styles_of_text(core.document, items);
  const character_style font = styles.empty() ? character_style{.name = "courier new"} : *styles.front();
  kwd_colors colors{.font = font.color, .page = core.colors.pagecolor};
  // This needs the main and page colours already in place, since it looks for the first colour
  // that they do not cover.
  colors.second = second_color(styles, colors);

  tstr8 flags;
  for (const character_style* style : styles) flags.addbyte(flags_from_style(*style, colors));

  tstr8 bytes;
  write_document_head(bytes, signature, info_text(core, font, colors));
  chunkwrite(bytes, font_tag);
  // The reader pairs text and flags by position, so the text written here must hold the same
  // characters that styles_of_text collected.
  chunkwritetext(bytes, text_tag, duzarezestripcontrols(items.characters()));
  chunkwrite(bytes, flags_tag, flags);
  return bytes;
}

}  // namespace orvin
