/*
 * Filters PNG rows for writing, undoes the filters for reading, and reorders channels between
 * image and file. Both directions share one guess per filter and work in bytes that wrap at 256,
 * so adding the guess back undoes its subtraction. Rows must go from the top, because a row is
 * predicted from the unfiltered one before it.
 */
#include "imaging/codecs/png/png_filters.h"

#include <bit>
#include <cstring>
#include <numeric>

namespace orvin {
namespace {

template <png_filter filter>
constexpr std::uint8_t guess(std::uint8_t left, std::uint8_t above, std::uint8_t corner) {
  if constexpr (filter == png_filter::sub) return left;
  if constexpr (filter == png_filter::up) return above;
  // The sum is an `int`, so 200 and 100 give 150 rather than wrapping first.
  if constexpr (filter == png_filter::average) return static_cast<std::uint8_t>((left + above) / 2);
  if constexpr (filter == png_filter::paeth) return paethpredictor(left, above, corner);
  return 0;
}

// A stretch adds up to at most 256 * 255 = 65280, which sixteen bits hold. Bytes count as
// unsigned, so a difference of -1 scores 255.
std::uint64_t bytesum(byte_view bytes) {
  // Stretches too short to overflow sixteen bits let the compiler add many bytes at a time.
  constexpr std::size_t stretch = 256;
  const auto add = [](std::uint16_t sum, std::uint8_t byte) { return static_cast<std::uint16_t>(sum + byte); };
  std::uint64_t total = 0;
  for (byte_reader rest(bytes); !rest.at_end();) {
    const byte_view part = rest.take(stretch);
    total += std::accumulate(part.begin(), part.end(), std::uint16_t{0}, add);
  }
  return total;
}

/// Every pixel waits for the one to its left, so that one stays in registers and its samples proceed side by side.
template <png_filter filter, std::size_t pixel_size>
void unfilter_pixels(std::span<std::uint8_t> row, byte_view above) {
  std::array<std::uint8_t, pixel_size> left{};
  std::array<std::uint8_t, pixel_size> corner{};
  for (std::size_t pixel = 0; pixel < row.size(); pixel += pixel_size) {
    for (std::size_t sample = 0; sample < pixel_size; ++sample) {
      const std::uint8_t over = above[pixel + sample];
      left[sample] = static_cast<std::uint8_t>(row[pixel + sample] + guess<filter>(left[sample], over, corner[sample]));
      row[pixel + sample] = left[sample];
      // Kept for the next pixel, whose upper left neighbour this is; setting it earlier would
      // spoil the guess above.
      corner[sample] = over;
    }
  }
}

template <png_filter filter>
void unfilter(std::span<std::uint8_t> row, byte_view above, int pixel_size) {
  constexpr std::array by_size{unfilter_pixels<filter, 1>, unfilter_pixels<filter, 2>, unfilter_pixels<filter, 3>,
                               unfilter_pixels<filter, 4>};
  by_size[pixel_size - 1](row, above);
}

}  // namespace

void copy_swapping_red_and_blue(std::span<const std::byte> from, std::span<std::byte> to) {
  // As whole words, which vectorise without the byte shuffles that the oldest processors lack.
  constexpr auto green_and_alpha = std::bit_cast<std::uint32_t>(std::array<std::uint8_t, 4>{0, 255, 0, 255});
  for (std::size_t pixel = 0; pixel < from.size() / sizeof(std::uint32_t); ++pixel) {
    std::uint32_t word = 0;
    std::memcpy(&word, &from[pixel * sizeof word], sizeof word);
    // The mask keeps bytes 1 and 3, and turning the word by 16 bits swaps bytes 0 and 2, so 10 20
    // 30 40 becomes 30 20 10 40 in either byte order.
    word = (word & green_and_alpha) | ((word << 16 | word >> 16) & ~green_and_alpha);
    std::memcpy(&to[pixel * sizeof word], &word, sizeof word);
  }
}

png_row_filter::png_row_filter(std::size_t width, std::size_t pixel_size)
    : pixel_size_(pixel_size), row_((width + 1) * pixel_size), above_(row_.size()) {
  for (std::vector<std::uint8_t>& candidate : candidates_) candidate.resize(1 + width * pixel_size);
}

template <png_filter filter>
std::uint64_t png_row_filter::try_filter() {
  std::vector<std::uint8_t>& candidate = candidates_[static_cast<std::size_t>(filter)];
  candidate.front() = static_cast<std::uint8_t>(filter);

  const std::span<std::uint8_t> filtered = std::span(candidate).subspan(1);
  const std::uint8_t* const left = row_.data();
  const std::uint8_t* const corner = above_.data();
  // `left` and `corner` lag one pixel behind, so for the first pixel they read the leading zeros
  // and need no special case.
  const std::uint8_t* const raw = left + pixel_size_;
  const std::uint8_t* const above = corner + pixel_size_;
  for (std::size_t i = 0; i < filtered.size(); ++i) {
    filtered[i] = static_cast<std::uint8_t>(raw[i] - guess<filter>(left[i], above[i], corner[i]));
  }
  return bytesum(filtered);
}

byte_view png_row_filter::filter_row() {
  const std::array scores{try_filter<png_filter::none>(), try_filter<png_filter::sub>(), try_filter<png_filter::up>(),
                          try_filter<png_filter::average>(), try_filter<png_filter::paeth>()};
  // The row just filtered becomes the one above. The buffers trade places, so the caller must ask
  // `next_row` again for each row and overwrite all of it, as it still holds older bytes.
  row_.swap(above_);
  // Scores and candidates share the order of the filter numbers, and a tie goes to the lowest
  // number.
  return candidates_[std::min_element(scores.begin(), scores.end()) - scores.begin()];
}

bool unfilter_png_row(png_filter filter, std::span<std::uint8_t> row, byte_view above, int pixel_size) {
  switch (filter) {
    case png_filter::none: return true;
    case png_filter::sub: unfilter<png_filter::sub>(row, above, pixel_size); return true;
    // This filter looks only at the same byte above, so every pixel size can be treated as 1.
    case png_filter::up: unfilter_pixels<png_filter::up, 1>(row, above); return true;
    case png_filter::average: unfilter<png_filter::average>(row, above, pixel_size); return true;
    case png_filter::paeth: unfilter<png_filter::paeth>(row, above, pixel_size); return true;
  }
  return false;
}

}  // namespace orvin
