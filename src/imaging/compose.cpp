/*
 * Draws an area of one image into a box of another, with opacity, key colour, source alpha, paint,
 * effects and an owner mask. Options that change nothing go to the plain clipped copy. Otherwise
 * each visible row is read into a buffer of 32-bit colours with a coverage per pixel, altered
 * there and blended into the destination. When feathering is on, the rows also record which pixels
 * were drawn, and a last pass blurs the edge between those and the rest.
 */
#include "imaging/compose.h"

#include <algorithm>
#include <vector>

#include "imaging/area_mapping.h"
#include "imaging/copy.h"
#include "imaging/effects/neighbours.h"
#include "imaging/effects/pixel_sum.h"

namespace orvin {
namespace {

bool uses_key(const compose_options& options) {
  return options.keying != key_mode::off && options.key != nocolor;
}

// Does not ask for a key colour: the edge may just as well come from source alpha, paint or
// columns outside the source.
bool feathers(const compose_options& options) {
  return options.keying == key_mode::feather_outer || options.keying == key_mode::feather_both;
}

bool colorises(const compose_options& options) {
  return options.colorise_first != nocolor && options.colorise_second != nocolor;
}

// Has to name every option that alters the result; one missing here would be silently ignored
// whenever the others are at rest. It expects a clamped opacity, as it compares with exactly 255.
bool is_plain_copy(const compose_options& options) {
  return options.opacity == 255 && !options.owner.active() && !uses_key(options) && !feathers(options) &&
         options.paint == nocolor && !options.effects.any() && !options.use_source_alpha && !colorises(options);
}

/// One destination row's worth of source pixels, finished but not yet blended in.
class composed_row {
public:
  // Keeps references to the mapping's columns and to the options, so both must outlive the row.
  composed_row(const area_mapping& mapping, const compose_options& options)
      : columns_(mapping.columns), options_(options), colors_(columns_.size()), coverage_(columns_.size()) {}

  /// Whether the pixel at `index` counts as drawn, which it does even at an opacity of 0.
  [[nodiscard]] bool drawn(std::size_t index) const { return coverage_[index] != left_out; }

  template <class source_pixel>
  void read(std::span<const source_pixel> source) {
    for (std::size_t x = 0; x < columns_.size(); ++x) {
      // Columns without a source pixel must be caught before indexing; they stay left out through
      // all later steps.
      const bool inside = columns_[x] != area_mapping::outside;
      colors_[x] = inside ? to_pixel32(source[columns_[x]]) : pixel32{};
      coverage_[x] = inside ? options_.opacity : left_out;
    }
    if (options_.paint != nocolor) paint();
    if (uses_key(options_)) leave_out_key();
    if (options_.use_source_alpha) weaken_by_alpha();
    // Effects and colourising follow the key test, which would otherwise compare the key with
    // altered colours.
    apply_effects(colors_, options_.effects);
    if (colorises(options_)) {
      for (pixel32& color : colors_) color = coloriseblend(color, options_.colorise_first, options_.colorise_second);
    }
  }

  /// Blends the row into `target`, a whole destination row, from column `left` on.
  template <class target_pixel>
  void write(std::span<target_pixel> target, int left, owner_mask::row_test owners) const {
    const bool keep_alpha = options_.use_source_alpha;
    const pixel32* const colors = colors_.data();
    const int* const coverage = coverage_.data();
    const int count = static_cast<int>(colors_.size());

    for (int x = 0; x < count; ++x) {
      // Skips both left-out pixels (-1) and those that count as drawn but weigh nothing (0).
      if (coverage[x] <= 0 || !owners.allows(left + x)) continue;
      const pixel32 under = to_pixel32(target[left + x]);
      pixel32 mix = coverage[x] == 255 ? colors[x] : blend_pixels(under, colors[x], coverage[x]);
      // The source alpha has already gone into the coverage, so the destination keeps its own.
      if (keep_alpha) mix.alpha = under.alpha;
      store_pixel(target[left + x], mix);
    }
  }

private:
  // Apart from 0, so that a pixel drawn at no opacity can still be told from one not drawn at all.
  static constexpr int left_out = -1;

  void weaken(std::size_t index, int factor) {
    // A factor of 0 takes the pixel out, while a small one may scale the coverage to 0 and leave
    // it drawn. The test for drawn keeps -1 from being scaled.
    coverage_[index] = factor == 0 || !drawn(index) ? left_out : scale_alpha(coverage_[index], factor);
  }

  // Uses the source as a stencil: black is left out, a brightest channel of 255 keeps the full
  // coverage and 128 about half. The source alpha stays in the colour, because weaken_by_alpha may
  // still need it.
  void paint() {
    for (std::size_t x = 0; x < colors_.size(); ++x) {
      weaken(x, brightest_channel(colors_[x]));
      colors_[x] = pixel_from_color(options_.paint, colors_[x].alpha);
    }
  }

  void leave_out_key() {
    const pixel24 key = colortobgr(options_.key);
    for (std::size_t x = 0; x < colors_.size(); ++x) {
      if (to_pixel24(colors_[x]) == key) coverage_[x] = left_out;
    }
  }

  void weaken_by_alpha() {
    for (std::size_t x = 0; x < colors_.size(); ++x) {
      if (colors_[x].alpha != alpha_opaque) weaken(x, colors_[x].alpha);
    }
  }

  const std::vector<int>& columns_;
  const compose_options& options_;
  std::vector<pixel32> colors_;
  std::vector<int> coverage_;
};

/// Which pixels of the visible area were drawn, for finding the edge between those and the rest.
class drawn_marks {
public:
  // All marks start as not drawn, which is right for rows that compose_mapped skips and never
  // records.
  explicit drawn_marks(const rect& area)
      : area_(area), marks_(static_cast<std::size_t>(area.width()) * static_cast<std::size_t>(area.height())) {}

  void record(int y, const composed_row& row) {
    // Takes the coverage alone, without regard to the owner mask, which blur_edge tests for
    // itself.
    for (int x = area_.left; x <= area_.right; ++x) marks_[index_of({x, y})] = row.drawn(x - area_.left);
  }

  // With columns 3 to 5 drawn, away from their upper and lower ends, the outer mode finds columns
  // 2 and 6, and the mode for both sides finds 2, 3, 5 and 6. Only the latter looks at diagonal
  // neighbours.
  [[nodiscard]] bool on_edge(point position, key_mode mode) const {
    const bool drawn = marks_[index_of(position)];
    if (drawn && mode == key_mode::feather_outer) return false;

    bool differs = false;
    const auto compare = [&](point neighbour) { differs = differs || marks_[index_of(neighbour)] != drawn; };
    for_neighbours(direct_neighbours, position, area_, compare);
    if (mode == key_mode::feather_both) for_neighbours(diagonal_neighbours, position, area_, compare);
    return differs;
  }

private:
  [[nodiscard]] std::size_t index_of(point position) const {
    return static_cast<std::size_t>(position.y - area_.top) * area_.width() + (position.x - area_.left);
  }

  rect area_;
  std::vector<bool> marks_;
};

template <class view>
pixel32 average_around(view pixels, point centre, const rect& bounds) {
  pixel_sum sum;
  const auto add = [&](point position) { sum.add(to_pixel32(pixels.at(position.x, position.y))); };
  add(centre);
  for_neighbours(direct_neighbours, centre, bounds, add);
  for_neighbours(diagonal_neighbours, centre, bounds, add);
  for_neighbours(second_neighbours, centre, bounds, add);
  return sum.average();
}

template <class view>
void blur_edge(view pixels, const rect& visible, const drawn_marks& marks, const compose_options& options) {
  // The blur reads past the sides of what was drawn, but not above or below it.
  const rect samples{0, visible.top, pixels.width() - 1, visible.bottom};

  for (int y = visible.top; y <= visible.bottom; ++y) {
    for (int x = visible.left; x <= visible.right; ++x) {
      if (!options.owner.allows(x, y) || !marks.on_edge({x, y}, options.keying)) continue;
      // Blurs in place, so an average can include neighbours that were blurred before. The opacity
      // weighs the blur too: at 0 the colours stay as they are.
      pixel32 mix = blend_pixels(to_pixel32(pixels.at(x, y)), average_around(pixels, {x, y}, samples), options.opacity);
      mix.alpha = alpha_opaque;
      store_pixel(pixels.at(x, y), mix);
    }
  }
}

void compose_mapped(raster& destination, const raster& source, const area_mapping& mapping,
                    const compose_options& options) {
  const rect& visible = mapping.visible;
  // The marks get the visible area only when feathering will record and read them.
  drawn_marks marks(feathers(options) ? visible : rect{});
  composed_row row(mapping, options);

  for (int y = visible.top; y <= visible.bottom; ++y) {
    const int source_y = mapping.rows[y - visible.top];
    if (source_y == area_mapping::outside) continue;
    // Source and destination are opened one after the other, with the row buffer between them, so
    // neither needs to know the other's pixel type.
    with_pixels(source, [&](auto pixels) { row.read(pixels.row(source_y)); });
    with_pixels(destination, [&](auto pixels) { row.write(pixels.row(y), visible.left, options.owner.row(y)); });
    if (feathers(options)) marks.record(y, row);
  }
  // Has to wait for the last row, since the edge test also looks at the marks of the row below.
  if (feathers(options)) with_pixels(destination, [&](auto pixels) { blur_edge(pixels, visible, marks, options); });
}

}  // namespace

bool composearea(raster& destination, const fixed_box& box, const raster& source, const rect& area,
                 const compose_options& options) {
  compose_options usable = options;
  // Comes before the shortcut, so that an opacity of 300 counts as 255 and can still be a plain
  // copy.
  usable.opacity = std::clamp(options.opacity, 0, 255);
  usable.owner = options.owner.covering(destination.size());
  if (is_plain_copy(usable)) return copyareaclip(destination, box, source, area, usable.clip);

  // Cutting the clip to the destination keeps the visible area inside it, which the row access in
  // compose_mapped relies on.
  const auto mapping = map_area(box, intersection(usable.clip, imagerect(destination)), area, source.size());
  if (!mapping || !rasterinfo(destination) || !rasterinfo(source)) return false;
  compose_mapped(destination, source, *mapping, usable);
  return true;
}

}  // namespace orvin
