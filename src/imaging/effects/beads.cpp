/*
 * Enlarges in two steps. Each source pixel first becomes a block of 4 by 4 shaded cells in a
 * temporary image of the source's depth, which is then copied by nearest neighbour into a new
 * image of the target's depth, inside the frame if there is one. The key is dealt with cell by
 * cell during the first step. The target is replaced last, after the source has been read for the
 * final time, so both may be one image.
 */
#include "imaging/effects/beads.h"

#include <algorithm>
#include <array>
#include <new>
#include <optional>

#include "imaging/access.h"
#include "imaging/copy.h"
#include "imaging/fill.h"

namespace orvin {
namespace {

constexpr int bead_size = 4;
constexpr int max_scale = 10;

/// How much lighter or darker each cell of a bead is, in 255ths.
constexpr std::array<std::array<int, bead_size>, bead_size> bead_shades{{
    {11, 22, 17, 11},
    {-19, 50, 40, 17},
    {-10, 30, 60, 22},
    {-11, -17, -22, -11},
}};

/// Every channel of the key one step up when its red is below 3, else one step down: a colour that looks like the key
/// and is not it.
pixel24 shifted_one_step(pixel24 key) {
  // Red is sure to change, while blue and green can be held back by the clamp: blue 0, green 0,
  // red 200 becomes 0, 0, 199.
  const int step = key.red < 3 ? 1 : -1;
  const auto moved = [step](int channel) { return clamp_byte(channel + step); };
  return {moved(key.blue), moved(key.green), moved(key.red)};
}

template <class pixel_type>
pixel_type bead_cell(pixel_type pixel, int shade, std::optional<pixel24> key) {
  pixel32 color = to_pixel32(pixel);
  if (color.alpha == alpha_transparent) return pixel;
  // This test needs the colour before shading. A key pixel keeps its colour in all its cells and
  // only turns transparent.
  if (key && matches_key(pixel, *key)) {
    color.alpha = alpha_transparent;
    store_pixel(pixel, color);
    return pixel;
  }

  // A channel of 200 becomes 247 at shade 60 and 182 at shade -22; one of 250 would reach 308 at
  // shade 60 and is held at 255.
  const auto lit = [shade](int channel) { return clamp_byte(channel * (255 + shade) / 255); };
  store_pixel(pixel, {lit(color.blue), lit(color.green), lit(color.red), color.alpha});
  // Shading can turn another colour into the key, so the stored result is tested again, after any
  // loss from the pixel's depth.
  if (key && matches_key(pixel, *key)) {
    // An 8-bit pixel holds a single level, so the shifted red, the channel sure to differ, stands
    // for all three.
    const pixel24 other =
        std::is_same_v<pixel_type, pixel8> ? to_pixel24(shifted_one_step(*key).red) : shifted_one_step(*key);
    store_pixel(pixel, {other.blue, other.green, other.red, color.alpha});
  }
  return pixel;
}

tbasicimage draw_beads(const raster& source, colorvalue key_color) {
  std::optional<pixel24> key;
  if (key_color != nocolor) key = keycolorrgb(source, key_color);

  tbasicimage beads = imagenew(source.bits(), source.width() * bead_size, source.height() * bead_size);
  with_pixels(source, [&](auto from) {
    const auto to = beads.pixels<typename decltype(from)::pixel>();
    for (int y = 0; y < to.height(); ++y) {
      for (int x = 0; x < to.width(); ++x) {
        // The quotient picks the source pixel and the remainder the cell: column 9 is cell 1 of
        // pixel 2.
        to.at(x, y) = bead_cell(from.at(x / bead_size, y / bead_size), bead_shades[y % bead_size][x % bead_size], key);
      }
    }
  });
  return beads;
}

colorvalue frame_color(const raster& source, const bead_options& options) {
  if (options.key != nocolor) return resolvekeycolor(source, options.key);
  return options.background != nocolor ? options.background : imagepixel(source, {0, 0});
}

}  // namespace

bool beadenlarge(const raster& source, raster& target, const bead_options& options) {
  // 64 bits keep the products from overflowing before the limit is checked, and the casts to `int`
  // below rely on that check. A width of 100 at scale 3 with a border gives 100 * 12 + 2 = 1202.
  const std::int64_t factor = bead_size * std::clamp(options.scale, 1, max_scale);
  const int frame = options.border ? 1 : 0;
  const std::int64_t width = source.width() * factor + 2 * frame;
  const std::int64_t height = source.height() * factor + 2 * frame;
  if (!rasterinfo(source) || !rasterinfo(target) || !within_pixel_limit(width, height)) return false;

  const bool keeps_alpha = source.bits() == 32 && target.bits() == 32 && source.info().option != 0;
  try {
    const tbasicimage beads = draw_beads(source, keeps_alpha ? nocolor : options.key);
    tbasicimage enlarged = imagenew(target.bits(), static_cast<int>(width), static_cast<int>(height));
    copyanimationinfo(enlarged, target);
    // When alpha is kept the frame is not filled, and stays as `imagenew` made it.
    if (options.border && !keeps_alpha) imagefill(enlarged, frame_color(source, options));
    return copyarea(enlarged, imagerect(enlarged).inset(frame), beads, imagerect(beads)) &&
           target.adopt(std::move(enlarged));
  } catch (const std::bad_alloc&) {
    return false;
  }
}

}  // namespace orvin
