/*
 * Writes the pixels of a glyph as runs and reads them back. The reader takes the encoding from the
 * blob's tag, then decodes one run at a time into a brightness and a number of pixels left, which
 * skip and read use up. Both directions share the constants here and store a count less one, so a
 * change to one side has to be made to the other.
 */
#include "look/fonts/glyph_runs.h"

#include <algorithm>

#include "look/fonts/font_blob.h"

namespace orvin {
namespace {

constexpr std::size_t encoding_offset = 3;
constexpr std::size_t table_offset = 8;
constexpr std::size_t table_entry_size = 6;

constexpr int long_plain_run = 128;
constexpr int long_grey_run = 16;
constexpr int brightness_per_level = 17;
// The most pixels whose count less one still fits in 16 bits.
constexpr std::ptrdiff_t max_grey_run = 65536;

void append_low_bytes(tstr8& blob, std::ptrdiff_t value, int count) {
  while (count-- > 0) blob.addbyte(static_cast<std::uint8_t>(value >> (8 * count)));
}

void append_plain_runs(tstr8& blob, byte_view pixels) {
  // The first run's colour is taken from the first pixel, so there has to be one.
  bool ink = is_ink(pixels.front(), glyph_encoding::ink_and_paper);
  blob.addbool(ink);
  for (const std::uint8_t *start = pixels.data(), *end = start + pixels.size(); start != end; ink = !ink) {
    const std::uint8_t* const next = std::find_if(
        start, end, [ink](std::uint8_t pixel) { return is_ink(pixel, glyph_encoding::ink_and_paper) != ink; });
    const std::ptrdiff_t stored = next - start - 1;
    if (stored < long_plain_run) {
      append_low_bytes(blob, stored, 1);
    } else {
      // 300 pixels store 299 as the bytes 128, 1 and 43; next_run takes the 128 off again and adds
      // the one.
      append_low_bytes(blob, stored | long_plain_run << 16, 3);
    }
    start = next;
  }
}

void append_grey_runs(tstr8& blob, byte_view pixels) {
  for (const std::uint8_t *start = pixels.data(), *end = start + pixels.size(); start != end;) {
    const std::uint8_t brightness = *start;
    // A longer stretch is cut into several runs of one level, which works because each grey run
    // names its level.
    const std::uint8_t* const next = std::find_if(start, start + std::min(end - start, max_grey_run),
                                                  [brightness](std::uint8_t pixel) { return pixel != brightness; });
    const std::ptrdiff_t stored = next - start - 1;
    const bool is_long = stored > 255;
    // A brightness of 170 is level 10, or 26 in a long run, and comes back as 170; so does one of
    // 175.
    blob.addbyte(static_cast<std::uint8_t>(brightness / brightness_per_level + (is_long ? long_grey_run : 0)));
    append_low_bytes(blob, stored, is_long ? 2 : 1);
    start = next;
  }
}

}  // namespace

glyph_encoding encoding_of(byte_view blob) {
  const bool grey = blob[encoding_offset] == static_cast<std::uint8_t>(glyph_encoding::grey_levels);
  return grey ? glyph_encoding::grey_levels : glyph_encoding::ink_and_paper;
}

glyph_entry glyph_entry_of(byte_view blob, int code) {
  byte_reader table(blob);
  table.seek(table_offset + table_entry_size * static_cast<std::size_t>(std::clamp(code, 0, font_glyph_count - 1)));
  // Braces evaluate from left to right, so the width is read before the offset that follows it.
  // The entry of 'A' is at 8 + 6 * 65 = 398.
  return {.width = table.u16le(), .offset = table.u32le()};
}

void append_glyph_runs(tstr8& blob, byte_view pixels, glyph_encoding encoding) {
  if (encoding == glyph_encoding::grey_levels) {
    append_grey_runs(blob, pixels);
  } else {
    append_plain_runs(blob, pixels);
  }
}

glyph_run_reader::glyph_run_reader(byte_view blob, std::uint32_t offset) : reader_(blob), encoding_(encoding_of(blob)) {
  reader_.seek(offset);
  // Each plain run takes the opposite of the colour before it.
  if (encoding_ == glyph_encoding::ink_and_paper) brightness_ = reader_.u8() == 1 ? glyph_paper : glyph_ink;
}

inline bool glyph_run_reader::next_run() {
  const int first = reader_.u8();
  if (encoding_ == glyph_encoding::ink_and_paper) {
    brightness_ = brightness_ == glyph_ink ? glyph_paper : glyph_ink;
    left_in_run_ = 1 + (first < long_plain_run ? first : (first - long_plain_run) << 16 | reader_.u16be());
  } else {
    if (first >= 2 * long_grey_run) return false;
    brightness_ = static_cast<std::uint8_t>(first % long_grey_run * brightness_per_level);
    left_in_run_ = 1 + (first < long_grey_run ? reader_.u8() : reader_.u16be());
  }
  return !reader_.overrun();
}

// With 5 pixels left, skipping 12 into a run of 20 leaves 13. After a run is used up exactly, the
// next is not read until it is needed, so skipping to the very end succeeds.
bool glyph_run_reader::skip(std::int64_t count) {
  while (count > left_in_run_) {
    count -= left_in_run_;
    if (!next_run()) return false;
  }
  left_in_run_ -= count;
  return true;
}

// On false, the pixels decoded so far are written but the reader itself has not moved, since the
// copy is put back only at the end.
bool glyph_run_reader::read(std::span<std::uint8_t> pixels) {
  // Bytes may alias anything, so only a local reader stays in registers while they are written.
  glyph_run_reader runs = *this;
  for (std::uint8_t& pixel : pixels) {
    if (runs.left_in_run_ == 0 && !runs.next_run()) return false;
    --runs.left_in_run_;
    pixel = runs.brightness_;
  }
  *this = runs;
  return true;
}

}  // namespace orvin
