/*
 * Works out once which source column and row each visible destination pixel comes from, then
 * copies row by row and converts between depths on the way. Entries marked `outside` have no
 * source pixel and are passed over. `with_pixels` picks the pixel types, so one template serves
 * each pair of depths. Cropping and same-depth row copies end in this same path, while turning an
 * image over swaps its own pixels.
 */
#include "imaging/copy.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "imaging/area_mapping.h"

namespace orvin {
namespace {

/// Whether the columns are one unbroken run of the source, left to right.
bool is_straight(const std::vector<int>& columns) {
  // Columns 3, 4, 5 pass; 3, 3, 4 of an enlargement and 5, 4, 3 of a mirrored copy do not. The
  // list must not be empty, as its front is read.
  const auto breaks_run = [](int column, int next) { return next != column + 1; };
  return columns.front() != area_mapping::outside &&
         std::adjacent_find(columns.begin(), columns.end(), breaks_run) == columns.end();
}

template <class target_pixel, class source_pixel>
void convert_run(target_pixel* target, const source_pixel* source, std::size_t count) {
  if constexpr (std::is_same_v<target_pixel, source_pixel>) {
    // The two runs may overlap when an image is copied within itself, which `memcpy` would not
    // allow.
    std::memmove(target, source, count * sizeof(target_pixel));
  } else {
    for (std::size_t x = 0; x < count; ++x) store_pixel(target[x], to_pixel32(source[x]));
  }
}

template <class target_view, class source_view>
void copy_mapped(target_view target, source_view source, const area_mapping& mapping) {
  const std::vector<int>& columns = mapping.columns;
  const bool straight = is_straight(columns);

  for (int y = mapping.visible.top; y <= mapping.visible.bottom; ++y) {
    // The mapping counts from the visible corner, not from the destination's: with a top of 10,
    // row 12 uses entry 2.
    const int source_y = mapping.rows[y - mapping.visible.top];
    if (source_y == area_mapping::outside) continue;
    auto* const to = &target.at(mapping.visible.left, y);
    const auto* const from = source.row(source_y).data();

    if (straight) {
      convert_run(to, from + columns.front(), columns.size());
      continue;
    }
    for (std::size_t x = 0; x < columns.size(); ++x) {
      if (columns[x] != area_mapping::outside) store_pixel(to[x], to_pixel32(from[columns[x]]));
    }
  }
}

}  // namespace

bool copyareaclip(raster& destination, const fixed_box& box, const raster& source, const rect& area, const rect& clip) {
  const auto mapping = map_area(box, intersection(clip, imagerect(destination)), area, source.size());
  return mapping && with_pixels(destination, source, [&](auto to, auto from) { copy_mapped(to, from, *mapping); });
}

bool copyimagerows(raster& destination, const raster& source, extent size) {
  const rect area = rect::at({}, size);
  // Right and bottom are inclusive, so this corner is the last pixel that will be copied.
  const auto holds_area = [&](const raster& image) { return imagerect(image).contains({area.right, area.bottom}); };
  return destination.bits() == source.bits() && holds_area(destination) && holds_area(source) &&
         copyarea(destination, area, source, area);
}

bool crop_image(raster& image, const rect& area) {
  try {
    // The part is built separately and adopted only after the copy succeeds, so a failed
    // allocation or copy leaves the image as it was.
    tbasicimage part = imagenew(image.bits(), area.width(), area.height());
    copyanimationinfo(part, image);
    return copyarea(part, imagerect(part), image, area) && image.adopt(std::move(part));
  } catch (const std::bad_alloc&) {
    return false;
  }
}

void reflect_image(raster& image, reflection ways) {
  with_pixels(image, [ways](auto pixels) {
    const int last = pixels.height() - 1;
    for (int y = 0; ways.mirror && y <= last; ++y) std::reverse(pixels.row(y).begin(), pixels.row(y).end());
    // Stops at the middle, or each pair would be swapped back. Of five rows, 0 and 4 change
    // places, then 1 and 3, and row 2 stays.
    for (int y = 0; ways.flip && y < last - y; ++y) {
      std::swap_ranges(pixels.row(y).begin(), pixels.row(y).end(), pixels.row(last - y).begin());
    }
  });
}

}  // namespace orvin
