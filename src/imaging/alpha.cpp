/*
 * Measures, sets, scales and copies the transparency of images. The templates in the unnamed
 * namespace work on typed pixels, and the public functions choose the pixel type through
 * `with_pixels` for reading and `with_alpha` for writing. The questions about an image's
 * transparency are all answered from one statistics pass.
 */
#include "imaging/alpha.h"

#include <algorithm>

namespace orvin {
namespace {

template <class view>
alpha_statistics gather_statistics(view pixels) {
  alpha_statistics seen;
  // Once all three kinds were seen, no further row can change the answer.
  for (int y = 0; y < pixels.height() && !(seen.transparent_seen && seen.opaque_seen && seen.partial_seen); ++y) {
    for (const auto& pixel : pixels.row(y)) {
      const int alpha = alpha_of(pixel);
      seen.smallest = std::min(seen.smallest, alpha);
      seen.largest = std::max(seen.largest, alpha);
      seen.partial_seen |= alpha != alpha_transparent && alpha != alpha_opaque;
    }
    // 0 and 255 are the ends of the range, so the two extremes tell whether they occurred. Only
    // the values between need a test for each pixel.
    seen.transparent_seen = seen.smallest == alpha_transparent;
    seen.opaque_seen = seen.largest == alpha_opaque;
  }
  return seen;
}

template <class source_pixel, class target_pixel>
void copy_alpha(std::span<const source_pixel> source, target_pixel* target, std::optional<int> fixed_value) {
  // A 24-bit source ignores the fixed value and takes the other branch, where `alpha_of` gives
  // 255.
  if (fixed_value && !std::is_same_v<source_pixel, pixel24>) {
    const std::uint8_t value = clamp_byte(*fixed_value);
    for (std::size_t x = 0; x < source.size(); ++x) alpha_of(target[x]) = value;
  } else {
    for (std::size_t x = 0; x < source.size(); ++x) alpha_of(target[x]) = alpha_of(source[x]);
  }
}

// Compares the source's colour, or the target's when the source is a mask. Between two masks there
// is no colour to compare, so nothing is cut out.
template <class source_pixel, class target_pixel>
void cut_out_key(std::span<const source_pixel> source, target_pixel* target, pixel24 key) {
  for (std::size_t x = 0; x < source.size(); ++x) {
    if constexpr (!std::is_same_v<source_pixel, pixel8>) {
      if (matches_key(source[x], key)) alpha_of(target[x]) = alpha_transparent;
    } else if constexpr (!std::is_same_v<target_pixel, pixel8>) {
      if (matches_key(target[x], key)) alpha_of(target[x]) = alpha_transparent;
    }
  }
}

}  // namespace

std::optional<alpha_statistics> alphastats(const raster& image) {
  std::optional<alpha_statistics> seen;
  with_pixels(image, [&](auto pixels) { seen = gather_statistics(pixels); });
  return seen;
}

bool isalltransparent(const raster& image) {
  const auto seen = alphastats(image);
  return !seen || seen->largest == alpha_transparent;
}

bool lacksopaquealpha(const raster& image) {
  const auto seen = alphastats(image);
  return seen && !seen->opaque_seen;
}

bool imagesetalpha(raster& image, int value) {
  return with_alpha(image, [alpha = clamp_byte(value)](auto pixels) {
    for (auto& pixel : pixels.all()) alpha_of(pixel) = alpha;
  });
}

void make_opaque_if_blank(raster& image) {
  // The depth is tested first because an 8-bit mask of zeros is a valid mask, which would
  // otherwise turn opaque.
  if (image.bits() == 32 && isalltransparent(image)) imagesetalpha(image, alpha_opaque);
}

bool scaleimagealpha(raster& image, int opacity) {
  if (opacity >= 255) return true;
  return with_alpha(image, [factor = clamp_byte(opacity)](auto pixels) {
    for (auto& pixel : pixels.all()) alpha_of(pixel) = scale_alpha(alpha_of(pixel), factor);
  });
}

bool maskfromkeycolor(const raster& source, raster& target, colorvalue key, std::optional<int> fixed_value) {
  // `with_alpha` reports only on the target, so the source's depth must be checked here. The sizes
  // matter because `copy_alpha` writes through a bare pointer for the length of the source row.
  if (!rasterinfo(source) || target.width() < source.width() || target.height() < source.height()) return false;
  const pixel24 key_pixel = keycolorrgb(source, key);

  return with_alpha(target, [&](auto to) {
    with_pixels(source, [&](auto from) {
      for (int y = 0; y < from.height(); ++y) {
        // Copying comes first, since it writes every pixel of the row and would undo the zeros of
        // the key colour. It leaves a 32-bit target's colours alone, so they can still be compared
        // afterwards.
        copy_alpha(from.row(y), to.row(y).data(), fixed_value);
        if (key != nocolor) cut_out_key(from.row(y), to.row(y).data(), key_pixel);
      }
    });
  });
}

}  // namespace orvin
