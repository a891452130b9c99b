// Images as the host takes and gives them.
#pragma once

#include "imaging/image.h"
#include "platform/pixels.h"

namespace orvin {

/// Lends the pixels of an image of 24 or 32 bits to a window or the clipboard.
[[nodiscard]] inline platform::pixel_view host_view(const raster& image) {
  return {.data = image.bytes().data(), .size = image.size(), .bits = image.bits(), .stride = image.stride()};
}

/// A 32-bit copy of the host's bitmap. Throws std::bad_alloc above the pixel limit or without memory.
[[nodiscard]] inline tbasicimage image_from_host(const platform::bitmap& bitmap) {
  tbasicimage image = imagenew32(bitmap.size.width, bitmap.size.height);
  std::copy_n(bitmap.bgra.begin(), std::min(bitmap.bgra.size(), image.bytes().size()), image.bytes().begin());
  return image;
}

}  // namespace orvin
