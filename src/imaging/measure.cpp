/*
 * Counts colours, and finds or cuts out the part of a picture that differs from a background. Both
 * go through with_pixels, which hands over a view typed by depth, so overloads pick the right
 * comparison for each pixel type. Cropping builds on contentbox and leaves the image alone when
 * the box covers all of it.
 */
#include "imaging/measure.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "imaging/access.h"
#include "imaging/copy.h"

namespace orvin {
namespace {

bool is_content(pixel8 pixel, const content_options& options) {
  return pixel != brightest_channel(options.background);
}

bool is_content(pixel24 pixel, const content_options& options) {
  return pixel != to_pixel24(options.background);
}

bool is_content(pixel32 pixel, const content_options& options) {
  return is_content(to_pixel24(pixel), options) || !options.test_alpha || pixel.alpha != alpha_transparent;
}

template <class view>
rect find_content(view pixels, const content_options& options) {
  const auto differs = [&](auto pixel) { return is_content(pixel, options); };
  rect box;
  for (int y = 0; y < pixels.height(); ++y) {
    const auto row = pixels.row(y);
    const auto left = static_cast<int>(std::find_if(row.begin(), row.end(), differs) - row.begin());
    if (left == pixels.width()) continue;
    // The row is known to hold content here, so the search from the right succeeds too. Content in
    // columns 3 to 7 gives left 3 and right 7, both inclusive.
    const auto right = static_cast<int>(row.rend() - std::find_if(row.rbegin(), row.rend(), differs)) - 1;
    box = bounding_box(box, {left, y, right, y});
  }
  return box.empty() ? rect{pixels.width() - 1, 0, pixels.width() - 1, pixels.height() - 1} : box;
}

}  // namespace

int countcolors(const raster& image) {
  constexpr std::uint32_t possible_colors = 1 << 24;
  constexpr std::uint32_t word_bits = 64;

  std::vector<std::uint64_t> seen(possible_colors / word_bits);
  with_pixels(image, [words = seen.data()](auto pixels) {
    for (const auto pixel : pixels.all()) {
      // The remainder drops the top byte, where alpha lies on a little-endian machine. Each colour
      // then has one bit: colour 130 is bit 2 of word 2.
      const std::uint32_t color = std::bit_cast<std::uint32_t>(to_pixel32(pixel)) % possible_colors;
      words[color / word_bits] |= std::uint64_t{1} << (color % word_bits);
    }
  });

  int count = 0;
  for (const std::uint64_t word : seen) count += std::popcount(word);
  return count;
}

std::optional<rect> contentbox(const raster& image, const content_options& options) {
  std::optional<rect> box;
  with_pixels(image, [&](auto pixels) { box = find_content(pixels, options); });
  return box;
}

std::optional<rect> crop_to_content(raster& image, const content_options& options) {
  const std::optional<rect> box = contentbox(image, options);
  if (!box || *box == imagerect(image)) return box;
  if (!crop_image(image, *box)) return std::nullopt;
  if (options.mark) imagesetpixel(image, {0, 0}, options.background);
  return box;
}

}  // namespace orvin
