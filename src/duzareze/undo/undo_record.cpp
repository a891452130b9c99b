/*
 * Turns an undo step into bytes and back, and applies a step to the text. A record is a row of
 * tagged blocks: signature, values, characters, then the low and the high bytes of the style
 * indexes. The reader takes them in that order and does not search, so encoding and decoding must
 * change together. Applying first settles which action the direction calls for and checks that it
 * fits, so a refused record leaves the text as it was.
 */
#include "duzareze/undo/undo_record.h"

#include <new>
#include <string_view>
#include <utility>

#include "core/containers/tvars8.h"
#include "core/encoding/compression.h"
#include "core/encoding/scrambler.h"

namespace orvin {
namespace {

// These numbers are written into the records, so a changed one makes records stored before
// unreadable.
enum class block_tag : std::int32_t {
  signature = 'U' | 'N' << 8 | 'D' << 16 | '1' << 24,
  values = 0,
  characters = 1,
  low_bytes = 2,
  high_bytes = 3,
};

constexpr std::size_t longest_values_text = 256;

// The keys of the values block.
constexpr std::string_view position_key = "x";
constexpr std::string_view action_key = "a";
constexpr std::string_view caret_key = "1";
constexpr std::string_view anchor_key = "2";
constexpr std::string_view scroll_y_key = "v";
constexpr std::string_view scroll_x_key = "h";

void add_block(tstr8& target, block_tag tag, byte_view data) {
  target.addblock(static_cast<std::int32_t>(tag), data);
}

std::optional<byte_view> expect_block(byte_reader& reader, block_tag tag) {
  const bool tag_matches = reader.i32le() == static_cast<std::int32_t>(tag);
  // The length is read whether or not the tag matched. A length that runs past the end shows up as
  // an overrun and is refused below.
  const byte_view data = reader.take(reader.u32le());
  if (!tag_matches || reader.overrun()) return std::nullopt;
  return data;
}

tstr8 packed(byte_view bytes) {
  result<tstr8> compressed = compressbuffer(bytes);
  if (!compressed) throw std::bad_alloc();
  // Scrambling comes after compression, so `unpack_block` has to unscramble before it
  // decompresses.
  scramblebytes(*compressed);
  return *std::move(compressed);
}

/// Empty unless the next block has this tag and unpacks to at most `limit` bytes.
tstr8 unpack_block(byte_reader& reader, block_tag tag, int limit) {
  // A missing or wrong block turns into empty bytes here; the comparison of lengths in
  // `unpack_items` is what then rejects the record.
  tstr8 bytes(expect_block(reader, tag).value_or(byte_view{}));
  unscramblebytes(bytes);
  return decompressbuffer(bytes, limit).value_or({});
}

std::optional<styled_text> unpack_items(byte_reader& reader) {
  const tstr8 characters = unpack_block(reader, block_tag::characters, styled_text::max_length);
  const int count = characters.length();
  const tstr8 low = unpack_block(reader, block_tag::low_bytes, count);
  const tstr8 high = unpack_block(reader, block_tag::high_bytes, count);
  // Each character needs one low and one high byte, so all three lengths must agree. A record
  // without items is refused as well.
  if (count == 0 || low.length() != count || high.length() != count) return std::nullopt;

  styled_text items(characters.text_view(), 0);
  // Bytes count from 0 and items from 1. Style index 300 was split into 44 and 1, and 44 + 1 * 256
  // gives 300 again.
  for (int i = 0; i < count; ++i) items.set_index(i + 1, low.getbyte(i) | high.getbyte(i) << 8);
  return items;
}

undo_action action_towards(undo_action action, history_direction direction) {
  // Records are stored as the undoing action, so only a redo turns insert and erase round. A
  // replace is its own opposite, since it swaps items.
  if (direction == history_direction::undo || action == undo_action::replace) return action;
  return action == undo_action::insert ? undo_action::erase : undo_action::insert;
}

/// Whether the action stays inside the text and leaves it its final line end.
bool fits(undo_action action, const undo_record& record, const styled_text& content) {
  if (record.position < 1 || record.position > content.length() || record.items.empty()) return false;
  // The position is at most that of the last item and an insert goes in front of it, so the final
  // line end stays last.
  if (action == undo_action::insert) return true;
  // In a text of 10 items, 3 items from position 8 leave 0 behind. An erase is then refused, and a
  // replace passes only if its own items end in a paragraph mark. A negative number means that the
  // range runs past the end.
  const int items_behind = content.length() - (record.position + record.items.length() - 1);
  const bool brings_line_end = action == undo_action::replace && record.items.characters().ends_with(paragraph_mark);
  return items_behind > 0 || (items_behind == 0 && brings_line_end);
}

}  // namespace

tstr8 encode_undo_record(const undo_record& record) {
  tvars8 values;
  values.setint(position_key, record.position);
  values.setint(action_key, static_cast<int>(record.action));
  values.setint(caret_key, record.caret);
  values.setint(anchor_key, record.anchor);
  values.setint(scroll_y_key, record.scroll.y);
  values.setint(scroll_x_key, record.scroll.x);

  tstr8 low;
  tstr8 high;
  for (int position = 1; position <= record.items.length(); ++position) {
    // The cast keeps the lowest 8 bits and the next line stores the 8 above them, so an index must
    // not exceed 65535.
    low.addbyte(static_cast<std::uint8_t>(record.items.index(position)));
    high.addbyte(static_cast<std::uint8_t>(record.items.index(position) >> 8));
  }

  tstr8 bytes;
  add_block(bytes, block_tag::signature, {});
  add_block(bytes, block_tag::values, values.exporttext());
  add_block(bytes, block_tag::characters, packed(bytes_of(record.items.characters())));
  add_block(bytes, block_tag::low_bytes, packed(low));
  add_block(bytes, block_tag::high_bytes, packed(high));
  return bytes;
}

std::optional<undo_record> decode_undo_record(byte_view bytes) {
  byte_reader reader(bytes);
  if (!expect_block(reader, block_tag::signature)) return std::nullopt;
  const std::optional<byte_view> values_text = expect_block(reader, block_tag::values);
  // The size is checked before the text is parsed, so an overlong block never reaches
  // `importtext`.
  if (!values_text || values_text->size() > longest_values_text) return std::nullopt;
  tvars8 values;
  values.importtext(*values_text);

  // The default of -1 tells a missing action from action 0, and the check refuses it before the
  // number is cast to the enum.
  const int action = values.getintdef(action_key, -1);
  if (action < 0 || action > static_cast<int>(undo_action::erase) || values.getint(position_key) < 1)
    return std::nullopt;
  std::optional<styled_text> items = unpack_items(reader);
  if (!items) return std::nullopt;
  return undo_record{.action = static_cast<undo_action>(action),
                     .position = values.getint(position_key),
                     .items = *std::move(items),
                     .caret = values.getint(caret_key),
                     .anchor = values.getint(anchor_key),
                     .scroll = {values.getint(scroll_x_key), values.getint(scroll_y_key)}};
}

std::optional<text_range> apply_undo_record(undo_record& record, history_direction direction, styled_text& content) {
  const undo_action action = action_towards(record.action, direction);
  if (!fits(action, record, content)) return std::nullopt;

  const text_range range{record.position, record.items.length()};
  switch (action) {
    case undo_action::insert: content.insert(range.start, record.items); break;
    // Nothing is left to restyle or select after an erase, so the range returned is empty and only
    // marks the place.
    case undo_action::erase: content.erase(range); return text_range{range.start, 0};
    case undo_action::replace: {
      // The old items must be copied before they are erased. They go into the record, so applying
      // the same record again swaps them back; both sides have the same length, which keeps
      // `range` right.
      styled_text replaced = content.slice(range);
      content.erase(range);
      content.insert(range.start, record.items);
      record.items = std::move(replaced);
      break;
    }
  }
  return range;
}

}  // namespace orvin
