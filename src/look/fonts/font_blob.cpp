/*
 * Reads the measures of one font from the header and character table of its blob, without touching
 * the runs. The blob's size is checked before each read, so bytes too few for the table never
 * reach the table reader.
 */
#include "look/fonts/font_blob.h"

#include <algorithm>
#include <limits>

#include "core/numbers.h"
#include "look/fonts/glyph_runs.h"

namespace orvin {
namespace {

constexpr std::size_t height_offset = 4;
constexpr std::size_t baseline_offset = 6;

bool is_usable(byte_view blob) {
  return blob.size() >= font_blob_header_size;
}

int header_field(byte_view blob, std::size_t offset) {
  return is_usable(blob) ? byte_reader(blob.subspan(offset)).u16le() : 0;
}

}  // namespace

int fontblobheight(byte_view blob) {
  return header_field(blob, height_offset);
}

int fontblobbaseline(byte_view blob) {
  return header_field(blob, baseline_offset);
}

int fontblobcharwidth(byte_view blob, int code) {
  return is_usable(blob) ? glyph_entry_of(blob, code).width : 0;
}

font_metrics fontblobmetrics(byte_view blob) {
  font_metrics metrics{.smallest = std::numeric_limits<std::uint16_t>::max()};
  auto running = static_cast<float>(fontblobcharwidth(blob, 0));
  for (int code = 0; code < font_glyph_count; ++code) {
    const int width = fontblobcharwidth(blob, code);
    metrics.smallest = std::min(metrics.smallest, std::max(width, 1));
    metrics.largest = std::max(metrics.largest, width);
    // The last code weighs a half, the one before it a quarter: widths 4 then 8 give (8 + 4) / 2 =
    // 6.
    running = (static_cast<float>(width) + running) / 2;
  }
  // A blob too short has widths of 0, which the clamp turns into an average of 1.
  metrics.average = std::clamp(round_to_int(running), metrics.smallest, metrics.largest);
  return metrics;
}

}  // namespace orvin
