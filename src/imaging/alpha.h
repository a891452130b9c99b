// An image's transparency: the alpha bytes of a 32-bit image, or the bytes of an 8-bit mask. A 24-bit image counts as
// opaque and is never changed. Other depths fail.
#pragma once

#include <optional>

#include "imaging/image.h"
#include "imaging/key_color.h"

namespace orvin {

/// The place of a pixel's transparency.
constexpr std::uint8_t& alpha_of(pixel8& pixel) {
  return pixel;
}
constexpr std::uint8_t& alpha_of(pixel32& pixel) {
  return pixel.alpha;
}
constexpr std::uint8_t alpha_of(const pixel8& pixel) {
  return pixel;
}
constexpr std::uint8_t alpha_of(const pixel24&) {
  return alpha_opaque;
}
constexpr std::uint8_t alpha_of(const pixel32& pixel) {
  return pixel.alpha;
}

/// Calls `work` with the pixels of an image that has a place for transparency. True without a call for 24 bits.
template <class function>
bool with_alpha(raster& image, function&& work) {
  if (image.bits() == 8) work(image.pixels<pixel8>());
  if (image.bits() == 32) work(image.pixels<pixel32>());
  return rasterinfo(image);
}

struct alpha_statistics {
  bool transparent_seen = false;  ///< a value of 0
  bool opaque_seen = false;       ///< a value of 255
  bool partial_seen = false;      ///< a value between
  int smallest = 255;
  int largest = 0;
};

[[nodiscard]] std::optional<alpha_statistics> alphastats(const raster& image);

/// Whether no value is above 0; also true for a depth that cannot be read.
[[nodiscard]] bool isalltransparent(const raster& image);

/// Whether the values can be read and none is 255.
[[nodiscard]] bool lacksopaquealpha(const raster& image);

/// Sets every value; clamped to 0..255.
bool imagesetalpha(raster& image, int value);

/// A 32-bit picture whose alpha is zero throughout came from a program that does not fill it in: makes it opaque.
void make_opaque_if_blank(raster& image);

/// Multiplies every value by `opacity` / 255. What was visible at all keeps at least 1.
bool scaleimagealpha(raster& image, int opacity);

/// Writes the transparency of `source` into `target`, which must be at least as large: 0 where the pixel has the key
/// colour, else `fixed_value` or the source's own value (always 255 for a 24-bit source). When the source is a mask, it
/// is the target's colour that is compared with the key.
[[nodiscard]] bool maskfromkeycolor(const raster& source, raster& target, colorvalue key,
                                    std::optional<int> fixed_value = std::nullopt);

/// Copies transparency: a mask into a picture's alpha, or the other way round.
[[nodiscard]] inline bool maskfromalpha(const raster& source, raster& target) {
  return maskfromkeycolor(source, target, nocolor);
}

}  // namespace orvin
