#include "imaging/effects/smoothing.h"

#include <algorithm>
#include <array>

#include "core/numbers.h"
#include "imaging/effects/neighbours.h"

namespace orvin {
namespace {

/// Pixels this near the mask's outline may lack neighbours.
constexpr int margin = 2;

/// A row is worked in blocks of this many pixels, most of which turn out to need nothing.
constexpr int block_length = 64;

void smooth_near_outline(pixel_view<pixel8> mask, point centre, smoothing_shape shape) {
  pixel8& value = mask.at(centre.x, centre.y);
  if (value == 0) return;

  const rect bounds = rect::at({}, {mask.width(), mask.height()});
  int sum = value;
  int count = 1;
  const auto add = [&](point position) {
    sum += mask.at(position.x, position.y);
    ++count;
  };
  for_neighbours(direct_neighbours, centre, bounds, add);
  if (shape == smoothing_shape::diamond) {
    for_neighbours(diagonal_neighbours, centre, bounds, add);
    for_neighbours(second_neighbours, centre, bounds, add);
  }
  value = static_cast<pixel8>(divide_rounded(sum, count));
}

/// Some pixels of one row that have all their neighbours.
struct block {
  pixel8* first = nullptr;
  int length = 0;
  std::ptrdiff_t down = 0;  ///< from a pixel to the one below it
};

/// Whether smoothing would change nothing: the block is all zero, or it and all around it are 255.
bool is_settled(const block& run) {
  pixel8 any_bits = 0;
  for (int x = 0; x < run.length; ++x) any_bits |= run.first[x];
  if (any_bits == 0) return true;

  const pixel8* const row = run.first;
  const std::ptrdiff_t down = run.down;
  pixel8 common_bits = alpha_opaque;
  for (int x = 0; x < run.length; ++x) {
    common_bits &= row[x - 2 * down] & row[x - down] & row[x] & row[x + down] & row[x + 2 * down];
  }
  for (const int x : {-1, run.length}) common_bits &= row[x - down] & row[x] & row[x + down];
  return (common_bits & row[-2] & row[run.length + 1]) == alpha_opaque;
}

/// Of a pixel's samples only those just behind it in its row change while the row is worked. The rest are summed for
/// the whole block at once, which leaves little for the part that must go pixel by pixel. `step` is 1 or -1.
template <smoothing_shape shape>
void smooth_block(const block& run, int step) {
  constexpr bool wide = shape == smoothing_shape::diamond;
  constexpr unsigned samples = wide ? 13 : 5;  // odd, so no average lies halfway
  pixel8* const row = run.first;
  const std::ptrdiff_t down = run.down;

  std::array<std::uint16_t, block_length> steady{};
  for (int x = 0; x < run.length; ++x) {
    const pixel8* const at = row + x;
    int sum = samples / 2 + at[0] + at[step] + at[-down] + at[down];
    if constexpr (wide) {
      sum += at[2 * step] + at[-2 * down] + at[2 * down] + at[-down - 1] + at[-down + 1] + at[down - 1] + at[down + 1];
    }
    steady[x] = static_cast<std::uint16_t>(sum);
  }

  int x = step > 0 ? 0 : run.length - 1;
  unsigned behind = row[x - step];
  unsigned two_behind = row[x - 2 * step];
  for (int left = run.length; left > 0; --left, x += step) {
    const unsigned value = row[x] == 0 ? 0 : (steady[x] + (wide ? two_behind : 0) + behind) / samples;
    row[x] = static_cast<pixel8>(value);
    two_behind = behind;
    behind = value;
  }
}

void smooth_row(pixel_view<pixel8> mask, int y, smoothing_shape shape, int step) {
  const int width = mask.width();
  const bool inner_row = y >= margin && y < mask.height() - margin;

  for (int done = 0; done < width;) {
    if (!inner_row || done < margin || done >= width - margin) {
      smooth_near_outline(mask, {step > 0 ? done : width - 1 - done, y}, shape);
      ++done;
      continue;
    }
    const int length = std::min(block_length, width - margin - done);
    const block run{&mask.at(step > 0 ? done : width - done - length, y), length, width};
    done += length;
    if (is_settled(run)) continue;
    if (shape == smoothing_shape::diamond) {
      smooth_block<smoothing_shape::diamond>(run, step);
    } else {
      smooth_block<smoothing_shape::cross>(run, step);
    }
  }
}

}  // namespace

void smooth_mask(pixel_view<pixel8> mask, smoothing_shape shape, int passes) {
  for (int pass = 0; pass < passes; ++pass) {
    for (int y = 0; y < mask.height(); ++y) smooth_row(mask, y, shape, pass % 2 == 0 ? 1 : -1);
  }
}

}  // namespace orvin
