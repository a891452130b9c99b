/*
 * Stores styled text together with the styles, pictures and, if wanted, fonts that it uses. After
 * the signature and "info", the "data" chunk holds a character and an index for each position, and
 * a list of items from "list" to "lise" holds the table entries that the indexes refer to. Each
 * item runs from "begi", which gives its kind and number, to "end!", with its fields as chunks
 * between. Reading collects the fields in a kwp_item, passes over those that the format level does
 * not admit, and stores the item at its end. Items keep the engine's own table numbers.
 */
#include "duzareze/formats/kwp.h"

#include <bitset>
#include <string_view>
#include <utility>

#include "core/text/number_text.h"
#include "core/text/text.h"
#include "duzareze/formats/chunk_file.h"

namespace orvin {
namespace {

constexpr char font_item = 'f';
constexpr char style_item = 't';
constexpr char picture_item = 'i';
// One byte of character and two of index, low byte first.
constexpr std::size_t bytes_per_position = 3;

constexpr std::string_view signature = "KWP1";
constexpr std::string_view data_tag = "data";
constexpr std::string_view list_start_tag = "list";
constexpr std::string_view list_end_tag = "lise";
constexpr std::string_view item_start_tag = "begi";
constexpr std::string_view item_end_tag = "end!";

// The fields of an item.
constexpr std::string_view font_slot_tag = "_tid";
constexpr std::string_view flags_tag = "_fsy";
constexpr std::string_view align_tag = "_fs2";
constexpr std::string_view font_name_tag = "_fnm";
constexpr std::string_view font_size_tag = "_fsz";
constexpr std::string_view color_tag = "_fcl";
constexpr std::string_view background_tag = "_bkc";
constexpr std::string_view border_color_tag = "_brc";
constexpr std::string_view font_data_tag = "_fds";
constexpr std::string_view picture_data_tag = "_imd";

using index_set = std::bitset<document_table_size>;

/// What the chunks since the last "begi" have said.
struct kwp_item {
  char kind = 0;
  int number = 0;
  stored_style text;
  byte_view font;
  byte_view picture;
};

// A field is read when the allowed level is at least `needs`. The reader is passed by value, so
// each function starts at the beginning of the chunk's data.
struct item_field {
  std::string_view tag;
  format_level needs;
  void (*read)(kwp_item& item, byte_reader data);
};

// The text "t12" starts a style with number 12. Whatever was gathered before is discarded, and the
// number is clamped to the table.
void begin_item(kwp_item& item, byte_reader data) {
  const char kind = to_lower(static_cast<char>(data.u8()));
  item = {.kind = kind, .number = duzarezeindexclamp(parseint(text_of(data.rest())))};
}

// A braced list is evaluated from left to right, so the four bytes are taken as bold, italic,
// underline and strikeout, the order in which write_style_item puts them. A call with four
// arguments would not promise that order.
void read_flags(kwp_item& item, byte_reader data) {
  item.text.style.flags = {data.u8() != 0, data.u8() != 0, data.u8() != 0, data.u8() != 0};
}

template <colorvalue character_style::*Color>
void read_color(kwp_item& item, byte_reader data) {
  item.text.style.*Color = data.i32le();
}

// Since each field fills its own member, fields may come in any order between "begi" and "end!".
// Adding one takes a tag, a row here and a line in the writer.
constexpr item_field item_fields[] = {
    {item_start_tag, format_level::plain, begin_item},
    {font_slot_tag, format_level::plain,
     [](kwp_item& item, byte_reader data) { item.text.fontslot = duzarezeindexclamp(data.i32le()); }},
    {flags_tag, format_level::styles, read_flags},
    {align_tag, format_level::styles,
     [](kwp_item& item, byte_reader data) { item.text.style.align = align_from_number(data.u8()); }},
    {font_name_tag, format_level::styles,
     [](kwp_item& item, byte_reader data) { item.text.style.name = cleanfontname(text_of(data.rest())); }},
    {font_size_tag, format_level::full,
     [](kwp_item& item, byte_reader data) { item.text.style.size = clamp_font_size(data.i32le()); }},
    {color_tag, format_level::full, read_color<&character_style::color>},
    {background_tag, format_level::full, read_color<&character_style::bkcolor>},
    {border_color_tag, format_level::full, read_color<&character_style::bordercolor>},
    {font_data_tag, format_level::full, [](kwp_item& item, byte_reader data) { item.font = data.rest(); }},
    {picture_data_tag, format_level::full, [](kwp_item& item, byte_reader data) { item.picture = data.rest(); }},
};

// An item of another kind is dropped, and a later item with the same kind and number replaces the
// earlier one.
void store_item(kwp_item item, stored_document& stored) {
  if (item.kind == style_item) stored.styles[item.number] = std::move(item.text);
  if (item.kind == picture_item) stored.pictures[item.number] = tstr8(item.picture);
  if (item.kind == font_item) stored.fonts[item.number] = tstr8(item.font);
}

bool read_items(byte_reader& source, format_level level, stored_document& stored) {
  kwp_item item;
  // Fewer bytes than a chunk header end the list quietly, so a list without "lise" is accepted. A
  // chunk whose length runs past the end still fails the read.
  while (source.remaining() >= chunk_header_size) {
    const std::optional<document_chunk> chunk = chunkread(source);
    if (!chunk) return false;
    if (chunk->is(list_end_tag)) break;
    // The item is left blank, with kind 0, so that fields straying between "end!" and the next
    // "begi" are not stored.
    if (chunk->is(item_end_tag)) store_item(std::exchange(item, {}), stored);
    // A tag that no row has, "end!" among them, matches nothing here and is passed over.
    for (const item_field& field : item_fields) {
      if (level >= field.needs && chunk->is(field.tag)) field.read(item, byte_reader(chunk->data));
    }
  }
  return true;
}

// An incomplete position at the end is ignored: ten bytes give three positions and leave one over.
// Below the full level pictures are left out, because read_items does not read their data then and
// the index would lead to no picture.
styled_text read_positions(byte_reader data, format_level level) {
  styled_text content;
  while (data.remaining() >= bytes_per_position) {
    const auto character = static_cast<char>(data.u8());
    const int index = data.u16le();
    if (character != picture_character || level == format_level::full) content.append(character, index);
  }
  return content;
}

// The kind is put in front of the decimal number, as in "t12", which begin_item takes apart again.
void write_item_start(tstr8& bytes, char kind, int number) {
  chunkwritetext(bytes, item_start_tag, kind + std::to_string(number));
}

void write_blob_item(tstr8& bytes, char kind, int number, std::string_view tag, byte_view data) {
  write_item_start(bytes, kind, number);
  chunkwrite(bytes, tag, data);
  chunkwrite(bytes, item_end_tag);
}

void write_style_item(tstr8& bytes, int number, const tstyleslot& slot) {
  const character_style& style = slot.style;
  const std::uint8_t flags[] = {style.flags.bold, style.flags.italic, style.flags.underline, style.flags.strikeout};
  write_item_start(bytes, style_item, number);
  chunkwriteint(bytes, font_slot_tag, slot.fontslot);
  chunkwriteint(bytes, border_color_tag, style.bordercolor);
  chunkwriteint(bytes, background_tag, style.bkcolor);
  chunkwriteint(bytes, color_tag, style.color);
  chunkwriteint(bytes, font_size_tag, style.size);
  chunkwrite(bytes, flags_tag, flags);
  // This writes four bytes, low byte first, of which the reader takes only the first; that is
  // enough for values up to 255.
  chunkwriteint(bytes, align_tag, static_cast<int>(style.align));
  chunkwritetext(bytes, font_name_tag, style.name);
  chunkwrite(bytes, item_end_tag);
}

// Fonts are gathered by slot before any is written, so styles that share a slot store its font
// once. The items then come out in ascending order of slot.
void write_fonts(tstr8& bytes, text_document& document, const styled_text& items) {
  index_set used;
  for (int position = 1; position <= items.length(); ++position) {
    if (is_text_character(items.character(position))) used.set(document.styles[items.index(position)].fontslot);
  }
  for (int slot = 0; slot < document_table_size; ++slot) {
    if (!used[slot]) continue;
    write_blob_item(bytes, font_item, slot, font_data_tag, document.fonts.duzarezefontslot(slot, document.rules).blob);
  }
}

// Text and pictures index different tables, so index 4 may stand for both a style and a picture,
// and each kind needs a set of its own. An entry is written where it is first used. Positions of
// neither kind add no item, although write_kwp still puts them in "data".
void write_styles_and_pictures(tstr8& bytes, const text_document& document, const styled_text& items) {
  index_set styles;
  index_set pictures;
  for (int position = 1; position <= items.length(); ++position) {
    const int index = items.index(position);
    const item_class kind = duzarezecharclass(items.character(position));
    if (kind == item_class::text && !styles[index]) {
      styles.set(index);
      write_style_item(bytes, index, document.styles[index]);
    } else if (kind == item_class::picture && !pictures[index]) {
      pictures.set(index);
      write_blob_item(bytes, picture_item, index, picture_data_tag, document.pictures.data(index));
    }
  }
}

// Landscape and wrap style come from the page itself, so read_kwp can bring them back.
tstr8 info_text(const tduzareze& core) {
  tvars8 info;
  info.setbool(info_landscape, core.page.landscape);
  info.setbool(info_system_scheme, false);
  info.setint(info_wrap_style, static_cast<int>(core.page.wrapstyle));
  info.setint(info_page_color, core.colors.pagecolor);
  return info.exporttext();
}

}  // namespace

result<stored_document> read_kwp(byte_view bytes, format_level level) {
  byte_reader source(bytes);
  const std::optional<tvars8> info = read_document_head(source, signature);
  const std::optional<byte_view> data = expect_chunk(source, data_tag);
  if (!info || !data || !expect_chunk(source, list_start_tag)) return error::unknown_format;

  stored_document stored{
      .content = read_positions(byte_reader(*data), level),
      .pagecolor = info->getintdef(info_page_color, white_color),
      .landscape = info->getbool(info_landscape),
      .wrapstyle = wrap_mode_from_number(info->getintdef(info_wrap_style, static_cast<int>(wrap_mode::view)))};
  // A broken item list rejects the whole document, even though its text has already been read.
  if (!read_items(source, level, stored)) return error::unknown_format;
  return stored;
}

tstr8 write_kwp(tduzareze& core, const styled_text& items, kwp_fonts fonts) {
  tstr8 data;
  for (int position = 1; position <= items.length(); ++position) {
    data.addbyte(static_cast<std::uint8_t>(items.character(position)));
    data.addint16(items.index(position));
  }

  tstr8 bytes;
  write_document_head(bytes, signature, info_text(core));
  chunkwrite(bytes, data_tag, data);
  chunkwrite(bytes, list_start_tag);
  // Without embedding, the style items still carry their font's name and slot; only the font data
  // is left out.
  if (fonts == kwp_fonts::embedded) write_fonts(bytes, core.document, items);
  write_styles_and_pictures(bytes, core.document, items);
  chunkwrite(bytes, list_end_tag);
  return bytes;
}

}  // namespace orvin
