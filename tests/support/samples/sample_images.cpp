/*
 * Makes small bitmaps from given values, from random draws or as a two-colour flag, and compares
 * rasters byte by byte. The random maker takes its choices from the caller's dice, whose generator
 * starts from a fixed seed. The draws form one sequence, so adding or moving one changes what
 * later calls with the same dice produce.
 */
#include "support/samples/sample_images.h"

#include <algorithm>

#include "imaging/access.h"
#include "imaging/fill.h"

namespace orvin {

tbasicimage grey_image(int width, const std::vector<int>& values) {
  // The count has to be a multiple of the width, since the copy below takes all the values: 6
  // values at width 3 make 2 rows.
  tbasicimage image = imagenew8(width, static_cast<int>(values.size()) / width);
  std::copy(values.begin(), values.end(), image.bytes().begin());
  return image;
}

tbasicimage speckled_image(dice& random, int bits, extent size, colorvalue key) {
  tbasicimage image = imagenew(bits, size.width, size.height);
  for (std::uint8_t& byte : image.bytes()) byte = static_cast<std::uint8_t>(random.between(0, 255));
  if (bits == 32) {
    for (pixel32& pixel : image.pixels<pixel32>().all()) {
      // Of five equally likely choices three are opaque, one is transparent and one keeps the
      // random byte.
      pixel.alpha = random.pick({pixel.alpha, alpha_transparent, alpha_opaque, alpha_opaque, alpha_opaque});
    }
  }

  const auto anywhere = [&] { return point{random.between(0, size.width - 1), random.between(0, size.height - 1)}; };
  for (int blots = random.between(0, 3); blots > 0; --blots) {
    // The corner may lie anywhere and the sides may be as long as the image's, so a blot can reach
    // past the right and bottom edges.
    imagefillrect(image, rect::at(anywhere(), {random.between(1, size.width), random.between(1, size.height)}), key);
  }
  for (int specks = random.pick({0, 1, 3, 30}); specks > 0; --specks) {
    imagesetpixel(image, anywhere(), pixel_from_color(key));
  }
  return image;
}

tbasicimage flag_image(extent size) {
  tbasicimage image = imagenew32(size.width, size.height);
  imagefill(image, white_color);
  // The division rounds down, so a width of 5 gets 2 coloured columns and 3 white ones.
  imagefillrect(image, rect::at({}, {size.width / 2, size.height}), flag_color);
  return image;
}

std::vector<int> bytes_of(const raster& image) {
  return {image.bytes().begin(), image.bytes().end()};
}

testing::AssertionResult same_pixels(const raster& actual, const raster& expected) {
  if (actual.bits() != expected.bits() || actual.size() != expected.size()) {
    return testing::AssertionFailure() << actual.width() << " x " << actual.height() << " x " << actual.bits()
                                       << " in place of " << expected.width() << " x " << expected.height() << " x "
                                       << expected.bits();
  }
  for (int y = 0; y < actual.height(); ++y) {
    const auto row = actual.row_bytes(y);
    // This form of mismatch takes no end for the second row; the check of format and size above
    // makes both rows equally long.
    const auto [got, wanted] = std::mismatch(row.begin(), row.end(), expected.row_bytes(y).begin());
    if (got != row.end()) {
      return testing::AssertionFailure() << "byte " << got - row.begin() << " of row " << y << " is " << int{*got}
                                         << " in place of " << int{*wanted};
    }
  }
  return testing::AssertionSuccess();
}

}  // namespace orvin
