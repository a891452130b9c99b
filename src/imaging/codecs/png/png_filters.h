#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "core/containers/bytes.h"

// PNG's five row filters. Each stores a byte as its difference from a guess, made from the same sample of the pixels
// to the left, above and above left.

namespace orvin {

enum class png_filter : std::uint8_t { none, sub, up, average, paeth };

/// The neighbour that lies nearest to left + above - corner; the earlier argument wins a tie.
constexpr std::uint8_t paethpredictor(std::uint8_t left, std::uint8_t above, std::uint8_t corner) {
  // Sixteen bits and no branches, so that a row of these fills the vector registers.
  const auto magnitude = [](std::int16_t value) { return std::max(value, static_cast<std::int16_t>(-value)); };
  const auto vertical = static_cast<std::int16_t>(above - corner);
  const auto horizontal = static_cast<std::int16_t>(left - corner);
  const std::int16_t from_left = magnitude(vertical);
  const std::int16_t from_above = magnitude(horizontal);
  const std::int16_t from_corner = magnitude(static_cast<std::int16_t>(vertical + horizontal));
  const std::uint8_t other = from_above <= from_corner ? above : corner;
  return from_left <= std::min(from_above, from_corner) ? left : other;
}

/// Copies four-byte pixels between an image's order and the file's, which has red and blue the other way round.
void copy_swapping_red_and_blue(std::span<const std::byte> from, std::span<std::byte> to);

/// Filters the rows of one picture from the top, each with the filter that gives the lowest sum of bytes.
class png_row_filter {
public:
  png_row_filter(std::size_t width, std::size_t pixel_size);

  /// Where the caller puts the next row.
  [[nodiscard]] std::span<std::uint8_t> next_row() { return std::span(row_).subspan(pixel_size_); }

  /// That row as the file holds it: the filter's number, then the filtered bytes. Valid until the next call.
  [[nodiscard]] byte_view filter_row();

private:
  template <png_filter filter>
  std::uint64_t try_filter();

  std::size_t pixel_size_;
  std::vector<std::uint8_t> row_;  ///< behind one pixel of zeros, which is the first pixel's left neighbour
  std::vector<std::uint8_t> above_;
  std::array<std::vector<std::uint8_t>, 5> candidates_;
};

/// Undoes a filter in place, for pixels of 1 to 4 bytes. `above` is the unfiltered row before, all zero for the first.
/// False for a filter that does not exist.
[[nodiscard]] bool unfilter_png_row(png_filter filter, std::span<std::uint8_t> row, byte_view above, int pixel_size);

}  // namespace orvin
