/*
 * Paints a run-length picture without first unpacking it into a bitmap. `teadraw` settles the
 * visible rectangle, the palette and the placement once, then `draw_runs` walks the runs, cuts
 * them at row ends, and hands each piece to `fill_block`. Recolouring happens once for each run,
 * while the owner mask is tested for each pixel.
 */
#include "look/painting/tea_drawing.h"

#include <algorithm>
#include <cstdint>

#include "core/numbers.h"
#include "imaging/codecs/tea/tea.h"
#include "look/applied.h"

namespace orvin {
namespace {

constexpr colorvalue first_system_color = rgbcolor(0, 0, 0);
constexpr colorvalue second_system_color = rgbcolor(0, 0, 1);

constexpr int darkest_colorised_level = 100;
constexpr int darkest_dimmed_level = 150;
constexpr int lightest_level = 230;
constexpr int brighten_step = 40;

template <typename Change>
colorvalue map_channels(colorvalue color, const Change& change) {
  return rgbcolor(change(red_of(color)), change(green_of(color)), change(blue_of(color)));
}

/// Turns the colours of a picture's runs into those that are drawn.
class tea_palette {
public:
  // Colorising needs both colours; with one of them missing, the flag in the style has no effect.
  tea_palette(const tea_style& style, bool system_colors)
      : style_(style),
        system_colors_(system_colors),
        colorising_(style.colorise && style.color != nocolor && style.color2 != nocolor) {}

  pixel32 drawn(colorvalue stored) const {
    colorvalue color = recolored(stored);
    // Dimming scales each channel by the colour's own grey level, held to 150..230: a channel of
    // 200 at level 200 becomes about 157. Colorised pictures skip it, but brightening below still
    // applies to them.
    if (style_.dim && !colorising_) {
      const int level = std::clamp<int>(greylevel(color), darkest_dimmed_level, lightest_level);
      color = map_channels(color, [level](int channel) { return div255(channel * level); });
    }
    if (style_.brighten) color = map_channels(color, [](int channel) { return clamp_byte(channel + brighten_step); });
    return pixel_from_color(color);
  }

private:
  colorvalue recolored(colorvalue stored) const {
    // These exact matches come before the colorising, so the two system colours are replaced
    // outright rather than blended. Each needs only its own replacement colour to be set.
    if (system_colors_ && stored == first_system_color && style_.color != nocolor) return style_.color;
    if (system_colors_ && stored == second_system_color && style_.color2 != nocolor) return style_.color2;
    if (!colorising_) return stored;
    // The limits keep every pixel a mixture, never purely one of the two colours. When `color` is
    // the darker of them the level is mirrored, which turns 100..230 into 25..155.
    int level = std::clamp<int>(greylevel(stored), darkest_colorised_level, lightest_level);
    if (greylevel(style_.color) < greylevel(style_.color2)) level = 255 - level;
    return rgbcolor(blend_channel(red_of(style_.color2), red_of(style_.color), level),
                    blend_channel(green_of(style_.color2), green_of(style_.color), level),
                    blend_channel(blue_of(style_.color2), blue_of(style_.color), level));
  }

  tea_style style_;
  bool system_colors_;
  bool colorising_;
};

/// Where the pixels of a picture land.
struct tea_placement {
  point at;
  int scale;
  rect visible;
  rounded_shape box;

  // The product is formed in 64 bits, because a far column times the scale could overflow an int;
  // `block` saturates it afterwards.
  std::int64_t left_of(std::int64_t column) const { return at.x + column * scale; }
  std::int64_t top_of(std::int64_t row) const { return at.y + row * scale; }

  /// The visible block of `count` pixels of one picture row.
  rect block(int column, int row, int count) const {
    // Right and bottom are inclusive, hence the -1. With at.x 10, scale 2, column 3 and count 4,
    // the block covers 16..23.
    return intersection(visible, {saturate_int(left_of(column)), saturate_int(top_of(row)),
                                  saturate_int(left_of(column + count) - 1), saturate_int(top_of(row + 1) - 1)});
  }
};

template <typename Pixel>
void fill_block(pixel_view<Pixel> pixels, const owner_mask& owners, const rounded_shape& box, const rect& block,
                pixel32 color) {
  for (int y = block.top; y <= block.bottom; ++y) {
    const row_span columns = box.roundrowspan(y).within(columns_of(block));
    const owner_mask::row_test owned = owners.row(y);
    for (int x = columns.left; x <= columns.right; ++x) {
      if (owned.allows(x)) store_pixel(pixels.at(x, y), color);
    }
  }
}

template <typename Pixel>
void draw_runs(pixel_view<Pixel> pixels, const owner_mask& owners, byte_view picture, const tea_header& header,
               const tea_palette& palette, const tea_placement& place) {
  tea_runs runs(picture, header);
  std::optional<tea_run> run = runs.next();
  // In a transparent picture the colour of the very first run marks the see-through pixels. It is
  // compared as stored, before any recolouring.
  const pixel24 first_color = run ? run->color : pixel24{};
  int column = 0;
  int row = 0;
  for (; run; run = runs.next()) {
    const bool shows = !header.transparent || run->color != first_color;
    const pixel32 color = shows ? palette.drawn(color_from_pixel(run->color)) : pixel32{};
    // A run may cross row ends. At width 10 and column 8, a run of 15 is painted as pieces of 2,
    // 10 and 3.
    for (int left = run->count; left > 0;) {
      // Rows only move downwards, so nothing after this point could show. The height test also
      // stops runs that hold more pixels than the header promises.
      if (row == header.height || place.top_of(row) > place.visible.bottom) return;
      const int count = std::min(left, header.width - column);
      if (shows) fill_block(pixels, owners, place.box, place.block(column, row, count), color);
      left -= count;
      column += count;
      if (column < header.width) continue;
      column = 0;
      ++row;
    }
  }
}

}  // namespace

bool teadraw(const canvas& target, byte_view picture, const tea_style& style, const rect& clip, const rect& box,
             const corner_options& corners) {
  // Pixels are addressed directly later on, so the canvas bounds have to be part of this
  // intersection.
  const rect visible = intersection(intersection(clip, box), target.bounds());
  const std::optional<tea_header> header = teaheader(picture);
  if (visible.empty() || !header) return false;
  const tea_palette palette(style, header->syscolors);
  const tea_placement place{style.at, style.zoomed ? zoomunit() : 1, visible, rounded_shape(box, corners)};
  target.with_rows([&](auto pixels) { draw_runs(pixels, target.owners(), picture, *header, palette, place); });
  return true;
}

}  // namespace orvin
