/*
 * Resolves a key colour code to a colour, and moves near colours onto that key, which is read once
 * before the loop so that overwriting the top-left pixel cannot change it.
 */
#include "imaging/key_color.h"

#include <algorithm>
#include <cstdlib>

#include "imaging/access.h"

namespace orvin {

colorvalue resolvekeycolor(const raster& image, colorvalue code) {
  if (code != first_pixel_key) return code & white_color;
  return rasterinfo(image) ? imagepixel(image, {0, 0}) : white_color;
}

bool snapnearcolors(raster& image, colorvalue code, int tolerance) {
  if (code == nocolor) return true;
  tolerance = std::clamp(tolerance, 0, 255);
  const pixel32 wanted = pixel_from_color(resolvekeycolor(image, code));

  return with_pixels(image, [&](auto pixels) {
    // A grey image holds the key as a grey, and is compared with that.
    typename decltype(pixels)::pixel stored{};
    store_pixel(stored, wanted);
    const pixel32 key = to_pixel32(stored);

    for (auto& pixel : pixels.all()) {
      const pixel32 color = to_pixel32(pixel);
      // The largest channel difference decides, not the sum: with a tolerance of 10, a pixel that
      // is off by 10 on all three channels snaps, and one that is off by 11 on red alone does not.
      const int difference = std::max(std::abs(color.red - key.red),
                                      std::max(std::abs(color.green - key.green), std::abs(color.blue - key.blue)));
      if (difference <= tolerance) store_pixel(pixel, {key.blue, key.green, key.red, color.alpha});
    }
  });
}

}  // namespace orvin
