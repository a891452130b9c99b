/*
 * Pixels cross to and from Qt here: borrow_image wraps the caller's memory, which must outlive the
 * image, while to_bitmap converts to 32 bits and copies.
 */
#include "platform/desktop/convert.h"

#include <bit>

namespace orvin::platform {

static_assert(std::endian::native == std::endian::little, "Qt's ARGB32 is blue, green, red, alpha only here");

QImage borrow_image(const pixel_view& pixels, fourth_byte meaning) {
  if (pixels.data == nullptr || (pixels.bits != 24 && pixels.bits != 32)) return {};
  const QImage::Format wide_format = meaning == fourth_byte::alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32;
  // A stride of 0 means rows without padding: 10 pixels of 24 bits take 30 bytes, where QImage
  // left to itself would assume rows aligned to 4 bytes.
  const qsizetype packed_stride = qsizetype{pixels.size.width} * (pixels.bits / 8);
  return {pixels.data, pixels.size.width, pixels.size.height,
          pixels.stride == 0 ? packed_stride : static_cast<qsizetype>(pixels.stride),
          pixels.bits == 24 ? QImage::Format_BGR888 : wide_format};
}

bitmap to_bitmap(const QImage& image) {
  const QImage bgra = image.convertToFormat(QImage::Format_ARGB32);
  if (bgra.isNull()) return {};
  return {.size = from_qt(bgra.size()), .bgra = {bgra.constBits(), bgra.constBits() + bgra.sizeInBytes()}};
}

}  // namespace orvin::platform
