/*
 * Captures part of the desktop into an image. The requested area is first fitted to the desktop's
 * bounds, then captured, and the result is copied into the caller's image at that image's own
 * depth. Picking a colour is the same path with an area of one pixel.
 */
#include "imaging/host/screen.h"

#include <algorithm>
#include <new>

#include "imaging/access.h"
#include "imaging/copy.h"
#include "imaging/host_pixels.h"
#include "platform/display/screen.h"

namespace orvin {
namespace {

/// The area moved and cut to lie within `screen`.
rect fit_on_screen(point corner, extent size, const rect& screen) {
  const auto fitted = [](int side, int limit) { return side <= 0 ? limit : std::min(side, limit); };
  size = {fitted(size.width, screen.width()), fitted(size.height, screen.height())};
  // The size is cut first, which keeps the upper bound of each clamp from falling below the lower
  // one. On a screen from 0 to 1919, a width of 300 at 1800 moves to 1620.
  corner = {std::clamp(corner.x, screen.left, screen.right - size.width + 1),
            std::clamp(corner.y, screen.top, screen.bottom - size.height + 1)};
  return rect::at(corner, size);
}

}  // namespace

bool copyscreen(point corner, extent size, raster& image) {
  // A colour may be picked from any monitor, not only from the one that holds the window.
  const rect screen = platform::desktop_bounds();
  if ((image.bits() != 24 && image.bits() != 32) || screen.empty()) return false;

  try {
    const rect area = fit_on_screen(corner, size, screen);
    const auto captured = platform::capture_screen(area);
    if (!captured) return false;
    const tbasicimage pixels = image_from_host(*captured);
    // The image is resized after the capture has succeeded, so a failed capture leaves its old
    // pixels.
    return image.resize(area.width(), area.height()) && copyarea(image, imagerect(image), pixels, imagerect(pixels));
  } catch (const std::bad_alloc&) {
    return false;
  }
}

std::optional<colorvalue> screenpixel(point position) {
  // 24 bits is a depth that `copyscreen` accepts, and clamping a 1 x 1 area yields the nearest
  // pixel.
  tbasicimage pixel = imagenew24(1, 1);
  if (!copyscreen(position, {1, 1}, pixel)) return std::nullopt;
  return imagepixel(pixel, {0, 0});
}

std::optional<colorvalue> screenpixel() {
  return screenpixel(platform::pointer_position());
}

}  // namespace orvin
