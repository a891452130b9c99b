// The run encoding of a glyph, in both directions. A pixel is a brightness: 0 is full ink and 255 paper.
//
// "MF#3": a byte that is 1 when the first run is ink; then runs that alternate between ink and paper, each its
// count - 1 in one byte or, from 129 pixels on, in three big-endian bytes with the top bit set.
//
// "MF#4": runs of a level (the brightness / 17) and its count - 1 in one byte or, from 257 pixels on, of the level
// + 16 and its count - 1 in two big-endian bytes.
#pragma once

#include <cstdint>
#include <span>

#include "core/containers/bytes.h"
#include "core/containers/tstr8.h"

namespace orvin {

inline constexpr std::uint8_t glyph_ink = 0;
inline constexpr std::uint8_t glyph_paper = 255;

/// The values are the last characters of the tags.
enum class glyph_encoding : char { ink_and_paper = '3', grey_levels = '4' };

/// Where a glyph lies in its blob.
struct glyph_entry {
  int width = 0;
  std::uint32_t offset = 0;
};

/// These two are only for a blob that holds its whole table.
glyph_encoding encoding_of(byte_view blob);
glyph_entry glyph_entry_of(byte_view blob, int code);

/// Whether a pixel that the host drew counts as ink.
constexpr bool is_ink(std::uint8_t brightness, glyph_encoding encoding) {
  constexpr int lightest_plain_ink = 25;
  return encoding == glyph_encoding::grey_levels ? brightness < glyph_paper : brightness <= lightest_plain_ink;
}

/// Appends the runs of a glyph of at least one pixel and at most eight million.
void append_glyph_runs(tstr8& blob, byte_view pixels, glyph_encoding encoding);

/// Hands out the pixels of a glyph in order. Both calls answer false once the runs have ended or make no sense.
class glyph_run_reader {
public:
  glyph_run_reader(byte_view blob, std::uint32_t offset);

  [[nodiscard]] bool skip(std::int64_t count);
  [[nodiscard]] bool read(std::span<std::uint8_t> pixels);

private:
  bool next_run();

  byte_reader reader_;
  glyph_encoding encoding_;
  std::uint8_t brightness_ = glyph_paper;
  std::int64_t left_in_run_ = 0;
};

}  // namespace orvin
