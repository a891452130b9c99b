/*
 * Writes colours into a canvas row by row, within the visible columns and the pixels that the
 * owner mask allows. A row is chosen with begin_row, after which the paint methods may be called
 * for it. They differ in where the colours come from, but all go through for_each_stretch, which
 * clips the columns and splits them at hidden pixels. Noise is added by paint alone, from a
 * sparkle position that carries on between calls.
 */
#include "look/painting/row_writer.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "core/numbers.h"
#include "look/applied.h"
#include "look/painting/sparkle.h"

namespace orvin {
namespace {

/// Keeps the grain of one row from lining up with that of the next.
constexpr int sparkle_row_step = 4;

/// Stores the first few pixels and then doubles what is filled, which is as quick for three-byte pixels as for four.
template <typename Pixel>
void fill_pixels(std::span<Pixel> pixels, pixel32 color) {
  constexpr std::size_t stored_singly = sizeof(Pixel) == 4 ? 16 : 64;  // the quickest, as measured
  Pixel value;
  store_pixel(value, color);
  std::fill_n(pixels.data(), std::min(stored_singly, pixels.size()), value);
  // For 100 four-byte pixels, 16 are stored singly, then 16, 32 and 36 are copied. Source and
  // target do not overlap, as memcpy requires.
  for (std::size_t done = stored_singly; done < pixels.size(); done *= 2) {
    std::memcpy(&pixels[done], pixels.data(), std::min(done, pixels.size() - done) * sizeof(Pixel));
  }
}

pixel32 brightened(pixel32 color, int step) {
  return {clamp_byte(color.blue + step), clamp_byte(color.green + step), clamp_byte(color.red + step), color.alpha};
}

// Noise values must lie below twice the strength, since they index the shades; a value n changes
// the colour by n - strength. The strength may not exceed max_sparkle, which sizes the array.
template <typename Pixel>
void fill_with_noise(std::span<Pixel> pixels, pixel32 color, const std::uint8_t* noise, int strength) {
  const int shade_count = 2 * strength;
  // A run no longer than the list of shades is computed pixel by pixel, which takes no more work
  // than preparing the list.
  if (std::ssize(pixels) <= shade_count) {
    for (Pixel& pixel : pixels) store_pixel(pixel, brightened(color, *noise++ - strength));
    return;
  }
  std::array<Pixel, 2 * max_sparkle> shades;
  for (int i = 0; i < shade_count; ++i) store_pixel(shades[i], brightened(color, i - strength));
  const Pixel* const shade = shades.data();
  for (Pixel& pixel : pixels) pixel = shade[*noise++];
}

}  // namespace

row_writer::row_writer(const canvas& target, const rect& visible, bool sparkle)
    : target_(target), visible_(columns_of(visible)), strength_(sparkle ? applied().sparkle : 0) {
  if (strength_ > 0) makesparkletable(strength_);
}

void row_writer::begin_row(int y) {
  y_ = y;
  if (strength_ > 0) setsparkleposition((sparkleposition() + sparkle_row_step) % sparkle_table_size);
}

template <typename Work>
void row_writer::for_each_stretch(row_span columns, const Work& work) {
  columns = columns.within(visible_);
  if (columns.empty()) return;
  const owner_mask::row_test owned = target_.owners().row(y_);
  target_.with_rows([&](auto pixels) {
    const auto row = pixels.row(y_);
    if (!target_.owners().active())
      return work(row.subspan(columns.left, columns.right - columns.left + 1), columns.left);
    // With columns 0 to 9 and pixels 4 and 5 hidden, the runs are 0 to 3 and 6 to 9. The loop's
    // own increment steps over the hidden pixel that ended a run.
    for (int x = columns.left; x <= columns.right; ++x) {
      const int first = x;
      while (x <= columns.right && owned.allows(x)) ++x;
      if (x > first) work(row.subspan(first, x - first), first);
    }
  });
}

void row_writer::paint(row_span columns, colorvalue color) {
  if (strength_ == 0) return paint_flat(columns, color);
  // Hidden pixels take their noise too, so that a window's grain does not depend on what covers it.
  for (columns = columns.within(visible_); !columns.empty();) {
    // May yield fewer values than asked for, so the part painted is measured by what came back and
    // the loop goes on after it.
    const std::span<const std::uint8_t> noise = take_sparkle(columns.right - columns.left + 1);
    const row_span part{columns.left, columns.left + static_cast<int>(noise.size()) - 1};
    for_each_stretch(part, [&](auto pixels, int x) {
      fill_with_noise(pixels, pixel_from_color(color), &noise[x - part.left], strength_);
    });
    columns.left = part.right + 1;
  }
}

void row_writer::paint_flat(row_span columns, colorvalue color) {
  for_each_stretch(columns, [color](auto pixels, int) { fill_pixels(pixels, pixel_from_color(color)); });
}

void row_writer::paint_each(row_span columns, std::span<const pixel32> colors) {
  for_each_stretch(columns, [&](auto pixels, int x) {
    // `x` is a canvas column, so `colors` must hold an entry for each visible column, including
    // those that are not painted.
    for (auto& pixel : pixels) store_pixel(pixel, colors[x++ - visible_.left]);
  });
}

}  // namespace orvin
