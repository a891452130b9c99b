/*
 * Gathers a picture's colours into a table by trial: each pass rounds the channels to a step, and
 * a pass that overflows the table is dropped for one with a larger step. Gathering leaves the
 * picture as it was, so each pass rounds the original colours. Recolouring comes last and makes
 * the pixels equal to table entries, so that callers can look them up exactly afterwards.
 */
#include "imaging/codecs/common/palette.h"

#include <algorithm>
#include <array>

#include "imaging/access.h"
#include "imaging/key_color.h"

namespace orvin {
namespace {

constexpr int step_increase = 10;
constexpr int coarsest_step = 240;

/// The key with every channel clamped to 1..254, and its red one higher when that leaves it the key. It stands in for
/// the colours that would become the key.
pixel32 clamped_inward(pixel32 key) {
  const auto inside = [](std::uint8_t channel) { return std::clamp<std::uint8_t>(channel, 1, 254); };
  pixel32 replacement{inside(key.blue), inside(key.green), inside(key.red), alpha_opaque};
  if (replacement == key) ++replacement.red;
  return replacement;
}

class quantiser {
public:
  quantiser(pixel32 key, int step) : key_(key), replacement_(clamped_inward(key)) {
    for (int value = 0; value < 256; ++value) stepped_[value] = static_cast<std::uint8_t>(value / step * step);
  }

  [[nodiscard]] pixel32 operator()(pixel32 pixel) const {
    // Tested before rounding, which would change the key itself: at step 11 a key channel of 255
    // would turn into 253.
    if (opaque_color(pixel) == key_) return key_;
    const pixel32 color{stepped_[pixel.blue], stepped_[pixel.green], stepped_[pixel.red], alpha_opaque};
    // At step 11 with a black key, (5, 5, 5) rounds to (0, 0, 0) and is replaced by (1, 1, 1).
    return color == key_ ? replacement_ : color;
  }

private:
  pixel32 key_;
  pixel32 replacement_;
  std::array<std::uint8_t, 256> stepped_{};
};

std::span<pixel32> row_of(raster& picture, const rect& area, int y) {
  return picture.row<pixel32>(y).subspan(area.left, area.width());
}

/// False as soon as a colour does not fit.
bool gather(color_table& palette, raster& picture, const rect& area, const quantiser& quantised, int most_colors) {
  for (int y = area.top; y <= area.bottom; ++y) {
    for (const pixel32 pixel : row_of(picture, area, y)) {
      if (!palette.intern(quantised(pixel), most_colors)) return false;
    }
  }
  return true;
}

void recolor(raster& picture, const rect& area, const quantiser& quantised, const color_table& palette) {
  for (int y = area.top; y <= area.bottom; ++y) {
    for (pixel32& pixel : row_of(picture, area, y)) {
      // A colour that found no room even at the coarsest step becomes entry 1, not the key in
      // entry 0.
      const pixel32 color = palette.colors()[palette.find(quantised(pixel)).value_or(1)];
      pixel = {color.blue, color.green, color.red, pixel.alpha};
    }
  }
}

}  // namespace

color_table collectpalettecore(raster& picture, const rect& area, colorvalue key, int most_colors) {
  const rect inside = intersection(area, imagerect(picture));
  const bool has_key = key != nocolor && key != first_pixel_key;
  const pixel32 first_entry = pixel_from_color(has_key ? key : imagepixel(picture, inside.origin()));
  // At least 2, so that entry 1 exists whenever gathering fails.
  most_colors = std::clamp(most_colors, 2, color_table::capacity);

  // Steps run 1, 11, 21 up to 231 and then 240, where a channel is left with the values 0 and 240.
  for (int step = 1;; step = std::min(step + step_increase, coarsest_step)) {
    const quantiser quantised(first_entry, step);
    color_table palette;
    palette.intern(first_entry);
    if (inside.empty()) return palette;
    if (gather(palette, picture, inside, quantised, most_colors) || step == coarsest_step) {
      if (step > 1) recolor(picture, inside, quantised, palette);
      return palette;
    }
  }
}

}  // namespace orvin
