// Small images to feed to the imaging routines, and ways to look at what comes out.
#pragma once

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "imaging/image.h"

namespace orvin {

/// Repeatable random choices.
class dice {
public:
  /// Both ends included.
  int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(generator_); }
  bool one_in(int count) { return between(1, count) == 1; }

  template <class value>
  value pick(std::initializer_list<value> choices) {
    return choices.begin()[between(0, static_cast<int>(choices.size()) - 1)];
  }

private:
  std::mt19937 generator_{1};
};

/// An 8-bit image of these values, row after row.
tbasicimage grey_image(int width, const std::vector<int>& values);

/// Random colours with a few blots and specks of `key`. Alpha is mostly 255, and sometimes 0 or between.
tbasicimage speckled_image(dice& random, int bits, extent size, colorvalue key);

inline constexpr colorvalue flag_color = rgbcolor(200, 30, 60);

/// White, with `flag_color` in its left half.
tbasicimage flag_image(extent size);

/// Every byte of an image, row after row.
std::vector<int> bytes_of(const raster& image);

/// Whether format and pixels agree; if not, the first place where they differ.
testing::AssertionResult same_pixels(const raster& actual, const raster& expected);

}  // namespace orvin
