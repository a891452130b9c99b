#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <string_view>

#include "platform/geometry.h"
#include "platform/pixels.h"

// Between our types and Qt's. Nothing in this folder is for use outside the platform layer.
namespace orvin::platform {

inline point from_qt(QPoint place) {
  return {place.x(), place.y()};
}
inline extent from_qt(QSize size) {
  return {size.width(), size.height()};
}
inline rect from_qt(const QRect& area) {
  return {area.left(), area.top(), area.right(), area.bottom()};
}

inline QPoint to_qt(point place) {
  return {place.x, place.y};
}
inline QSize to_qt(extent size) {
  return {size.width, size.height};
}
inline QRect to_qt(const rect& area) {
  return area.empty() ? QRect() : QRect(to_qt(area.origin()), to_qt(area.size()));
}
inline QString to_qt(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), std::ssize(utf8));
}

enum class fourth_byte { alpha, ignored };

/// An image over the same memory; null when the view is not usable.
[[nodiscard]] QImage borrow_image(const pixel_view& pixels, fourth_byte meaning);

/// A copy of the image's pixels, opaque when it has no alpha.
[[nodiscard]] bitmap to_bitmap(const QImage& image);

}  // namespace orvin::platform
