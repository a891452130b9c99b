#pragma once

#include <gmock/gmock.h>

#include <initializer_list>
#include <vector>

#include "imaging/access.h"
#include "imaging/codecs/common/transparency_as.h"
#include "imaging/codecs/image_io.h"
#include "imaging/copy.h"
#include "support/checks/judges.h"
#include "support/checks/printers.h"
#include "support/samples/corpus.h"
#include "support/samples/sample_images.h"

namespace orvin {

constexpr pixel32 rgba(int red, int green, int blue, int alpha = 255) {
  return {static_cast<std::uint8_t>(blue), static_cast<std::uint8_t>(green), static_cast<std::uint8_t>(red),
          static_cast<std::uint8_t>(alpha)};
}

namespace paint {
inline constexpr pixel32 nothing{};
inline constexpr pixel32 black = rgba(0, 0, 0);
inline constexpr pixel32 white = rgba(255, 255, 255);
inline constexpr pixel32 off_white = rgba(254, 254, 254);
inline constexpr pixel32 red = rgba(255, 0, 0);
inline constexpr pixel32 green = rgba(0, 255, 0);
inline constexpr pixel32 blue = rgba(0, 0, 255);
}  // namespace paint

using pixel_list = std::vector<pixel32>;

inline pixel_list pixels_of(const raster& image) {
  const tbasicimage deep = image_at_depth(image, 32);
  const auto all = deep.pixels<pixel32>().all();
  return {all.begin(), all.end()};
}

/// A 32-bit image of these pixels, row after row.
inline tbasicimage picture_of(int width, const pixel_list& pixels) {
  tbasicimage image = imagenew32(width, static_cast<int>(pixels.size()) / width);
  std::ranges::copy(pixels, image.pixels<pixel32>().all().begin());
  return image;
}

/// One row of `count` different opaque colours, none of them white.
inline tbasicimage distinct_colors(int count) {
  pixel_list pixels;
  for (int index = 0; index < count; ++index) pixels.push_back(rgba(index % 256, index / 256 * 3, 77));
  return picture_of(count, pixels);
}

/// What `imageread` makes of a file that it is expected to take.
inline tbasicimage decoded(byte_view file, transparency_as mode = transparency_as::white) {
  tbasicimage image = imagenew32(1, 1);
  image.info().option = mode == transparency_as::alpha ? alpha_option : 0;
  EXPECT_EQ(imageread(image, file), status{});
  return image;
}

inline status outcome_of_reading(byte_view file) {
  tbasicimage image = imagenew32(1, 1);
  return imageread(image, file);
}

/// The bytes of an encoding that is expected to work.
inline tstr8 written(result<tstr8> file) {
  EXPECT_EQ(file.outcome(), status{});
  return std::move(file).value_or({});
}

inline tstr8 first_bytes(const tstr8& file, int count) {
  return tstr8(file.slice(0, count));
}

/// The largest difference between two bytes in the same place of two images of one format.
inline int largest_difference(const raster& first, const raster& second) {
  EXPECT_EQ(first.size(), second.size());
  int largest = 0;
  for (std::size_t i = 0; i < std::min(first.bytes().size(), second.bytes().size()); ++i) {
    largest = std::max(largest, std::abs(first.bytes()[i] - second.bytes()[i]));
  }
  return largest;
}

}  // namespace orvin
