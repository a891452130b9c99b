/*
 * Allocates the pictures that the readers draw into and hands the finished ones to the caller's
 * image.
 */
#include "imaging/codecs/common/decoded.h"

#include <utility>

#include "imaging/copy.h"

namespace orvin {

result<tbasicimage> blank_picture(std::int64_t width, std::int64_t height) {
  if (!within_pixel_limit(width, height)) return error::out_of_memory;
  return imagenew32(static_cast<int>(width), static_cast<int>(height));
}

status deliver_picture(raster& image, tbasicimage&& picture) {
  // Copied into the picture first, because adopting the picture replaces the image's information.
  picture.info().option = image.info().option;
  if (image.bits() != picture.bits()) picture = image_at_depth(picture, image.bits());
  if (!image.adopt(std::move(picture))) return error::task_failed;
  return {};
}

}  // namespace orvin
