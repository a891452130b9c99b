/*
 * Reads and writes single pixels and finds the frames of an animation strip. Positions are checked
 * against the image before a pixel is touched, and cutting a strip down relies on the same cell
 * layout as looking up a frame.
 */
#include "imaging/access.h"

#include <algorithm>

#include "imaging/copy.h"

namespace orvin {

pixel32 imagepixel32(const raster& image, point position) {
  pixel32 value;
  if (imagerect(image).contains(position)) {
    with_pixels(image, [&](auto pixels) { value = to_pixel32(pixels.at(position.x, position.y)); });
  }
  return value;
}

void imagesetpixel(raster& image, point position, pixel32 value) {
  if (!imagerect(image).contains(position)) return;
  with_pixels(image, [&](auto pixels) { store_pixel(pixels.at(position.x, position.y), value); });
}

rect held_inside(const raster& image, const rect& area) {
  const rect whole = imagerect(image);
  const int left = std::clamp(area.left, 0, whole.right);
  const int top = std::clamp(area.top, 0, whole.bottom);
  // The far edges are clamped from the near ones, so they cannot cross: in an image 10 pixels
  // wide, 12..15 becomes 9..9.
  return {left, top, std::clamp(area.right, left, whole.right), std::clamp(area.bottom, top, whole.bottom)};
}

cell_layout imagecells(const raster& image) {
  const tanimationinformation& info = image.info();
  const int cells = std::max(info.cells, 1);
  return {.cells = cells,
          .cell_size = {std::max(image.width() / cells, 1), image.height()},
          .delay = std::max(info.delay, 1),
          .transparent = info.transparent};
}

rect cellrect(const raster& image, int cell) {
  const cell_layout layout = imagecells(image);
  // In a strip 100 wide with 3 cells, each is 33 wide: the last starts at 66, and column 99
  // belongs to none.
  return rect::at({std::clamp(cell, 0, layout.cells - 1) * layout.cell_size.width, 0}, layout.cell_size);
}

bool reducetofirstcell(raster& image) {
  if (image.info().cells <= 1) return true;
  if (!crop_image(image, cellrect(image, 0))) return false;
  // Set only after the crop has succeeded, so that a failure leaves the count as it was.
  image.info().cells = 1;
  return true;
}

}  // namespace orvin
