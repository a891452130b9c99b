/*
 * Turns a raster, or an area of it, into one string per row, so that a test can compare a drawn
 * picture with letters.
 */
#pragma once

#include <string>
#include <vector>

#include "imaging/image.h"

namespace orvin {

using pixel_map = std::vector<std::string>;

inline constexpr colorvalue red = rgbcolor(255, 0, 0);
inline constexpr colorvalue green = rgbcolor(0, 255, 0);
inline constexpr colorvalue blue = rgbcolor(0, 0, 255);

// The colour stays nocolor unless with_pixels runs the callback, which is generic so that it can
// take any pixel view.
inline colorvalue color_at(const raster& image, int x, int y) {
  colorvalue color = nocolor;
  with_pixels(image, [&](auto pixels) { color = color_from_pixel(pixels.at(x, y)); });
  return color;
}

/// A letter a pixel: "." black, "#" white, "r", "g" and "b" the pure colours, "?" any other.
inline pixel_map map_of(const raster& image, const rect& area) {
  pixel_map rows;
  // Both ends of the area count: left 0 and right 3 give four letters, and a bottom above the top
  // gives no rows.
  for (int y = area.top; y <= area.bottom; ++y) {
    std::string& row = rows.emplace_back();
    for (int x = area.left; x <= area.right; ++x) {
      switch (color_at(image, x, y)) {
        case black_color: row += '.'; break;
        case white_color: row += '#'; break;
        case red: row += 'r'; break;
        case green: row += 'g'; break;
        case blue: row += 'b'; break;
        default: row += '?';
      }
    }
  }
  return rows;
}

inline pixel_map map_of(const raster& image) {
  return map_of(image, imagerect(image));
}

}  // namespace orvin
