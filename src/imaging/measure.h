// What a picture holds: how many colours, and where its content lies.
#pragma once

#include <optional>

#include "imaging/image.h"

namespace orvin {

/// The number of distinct colours, whatever their alpha; 0 for depths other than 8, 24 and 32.
[[nodiscard]] int countcolors(const raster& image);

struct content_options {
  pixel32 background{};
  /// Matters at 32 bits only, where a pixel is empty when this is set, its alpha is 0 and its colour is the background.
  bool test_alpha = false;
  /// For cropping: the first pixel of the result gets the background, so that it can go on serving as the key colour.
  bool mark = false;
};

/// The smallest rectangle that holds every pixel that differs from the background; the last column when there is none.
/// Nothing for depths other than 8, 24 and 32.
[[nodiscard]] std::optional<rect> contentbox(const raster& image, const content_options& options);

/// Cuts the image down to its `contentbox`, and returns where that was.
[[nodiscard]] std::optional<rect> crop_to_content(raster& image, const content_options& options);

}  // namespace orvin
