/*
 * Frames PNG chunks and the texts inside them, for reading and writing. A chunk is opened with a
 * zero length, given its data and then closed, which fills in the length and adds the checksum;
 * between those steps the caller keeps only the chunk's start. Texts are cleaned both on the way
 * out and on the way in.
 */
#include "imaging/codecs/png/png_chunks.h"

#include <algorithm>
#include <array>

#include "core/encoding/crc32.h"
#include "core/text/number_text.h"
#include "imaging/feather.h"

namespace orvin {
namespace {

constexpr int field_size = 4;  // of a chunk's length, its type and its checksum
constexpr std::size_t longest_keyword = 79;

std::array<std::uint8_t, field_size> big_endian(std::uint32_t value) {
  return {static_cast<std::uint8_t>(value >> 24), static_cast<std::uint8_t>(value >> 16),
          static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)};
}

// Tabs, carriage returns and bytes 127 to 160 are dropped, and so is the zero byte that separates
// a keyword from its text.
bool allowed_in_text(std::uint8_t byte) {
  return byte == '\n' || (byte >= ' ' && byte <= '~') || byte >= 161;
}

}  // namespace

std::optional<png_chunk> pngreadchunk(byte_reader& file) {
  const std::uint32_t length = file.u32be();
  const png_chunk chunk{.type = file.text(field_size), .data = file.take(length)};
  file.skip(field_size);
  // One test covers all the reads above, so a length that runs past the end is caught before the
  // chunk is handed out.
  if (file.overrun()) return std::nullopt;
  return chunk;
}

void add_big_endian(tstr8& bytes, std::uint32_t value) {
  bytes.add(big_endian(value));
}

int begin_png_chunk(tstr8& file, std::string_view type) {
  const int start = file.length();
  add_big_endian(file, 0);
  file.addtext(type);
  return start;
}

void end_png_chunk(tstr8& file, int start) {
  // The view runs to the end of the file, so the chunk must be the last thing in it. With `start`
  // 8 and 13 bytes of data it holds 17 bytes from 12 on; the length becomes 17 - 4 = 13 and the
  // checksum lands at 29.
  const byte_view type_and_data = byte_view(file).subspan(start + field_size);
  const std::uint32_t checksum = crc32of(type_and_data);
  file.overwrite(big_endian(type_and_data.size() - field_size), start);
  add_big_endian(file, checksum);
}

void pngwritechunk(tstr8& file, std::string_view type, byte_view data) {
  const int start = begin_png_chunk(file, type);
  file.add(data);
  end_png_chunk(file, start);
}

std::string pngtextclean(std::string_view text) {
  std::string clean;
  char previous = '\0';
  for (const char character : text) {
    const bool needless_space = character == ' ' && (previous == ' ' || clean.empty());
    if (allowed_in_text(character) && !needless_space) clean += character;
    previous = character;
  }
  while (clean.ends_with(' ')) clean.pop_back();
  return clean;
}

bool pngwritetext(tstr8& file, std::string_view keyword, std::string_view text) {
  // Cut before cleaning, which can only shorten it, so the limit still holds.
  const std::string clean_keyword = pngtextclean(keyword.substr(0, longest_keyword));
  if (clean_keyword.empty()) return false;
  pngwritechunk(file, "tEXt", bytes_of(clean_keyword + '\0' + pngtextclean(text)));
  return true;
}

png_text pngsplittext(byte_view data) {
  const text_halves halves = split_first(text_of(data), '\0');
  return {pngtextclean(halves.before), pngtextclean(halves.after)};
}

png_settings clamped(png_settings settings) {
  settings.level = std::clamp(settings.level, feather_copies_alpha, max_feather);
  settings.reduction = std::clamp(settings.reduction, 0, max_color_reduction);
  return settings;
}

std::string png_settings_text(const png_settings& settings) {
  return std::to_string(settings.key) + '.' + std::to_string(settings.level) + '.' + std::to_string(settings.reduction);
}

stored_png_settings pngparsesettings(std::string_view text) {
  const std::string clean = pngtextclean(text);
  std::string_view rest = clean;
  stored_png_settings stored{.complete = true};
  for (int* value : {&stored.values.key, &stored.values.level, &stored.values.reduction}) {
    const text_halves field = split_first(rest, '.');
    // A missing field keeps its default: "255..9" gives key 255, level -1 and reduction 5, since 9
    // is clamped, and is not complete.
    if (field.before.empty()) {
      stored.complete = false;
    } else {
      *value = parseint(field.before);
    }
    rest = field.after;
  }
  stored.values = clamped(stored.values);
  return stored;
}

}  // namespace orvin
