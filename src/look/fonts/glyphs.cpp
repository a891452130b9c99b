#include "look/fonts/glyphs.h"

#include <algorithm>
#include <array>

#include "core/numbers.h"
#include "look/applied.h"
#include "look/fonts/font_blob.h"
#include "look/fonts/glyph_runs.h"

namespace orvin {
namespace {

constexpr int rows_per_slant_step = 5;
constexpr int max_bold_spread = 10;
/// Bold spreads by this share of the cell height, in percent.
constexpr int bold_spread_percent = 3;

/// The underline is this share of the cell height thick, in percent, and at least a pixel.
constexpr int underline_percent = 6;
/// The strike-out line ends this many tenths of the baseline above it and is this share of the cell high, in percent.
constexpr int strikeout_rise_tenths = 3;
constexpr int strikeout_percent = 4;

/// A dotted underline sets one pixel in this many zoomed pixels.
constexpr int dot_period = 2;

/// From this soften mode on, the pixels above and below the ink are softened too, not only those beside it.
constexpr int all_round_soften_mode = 2;
constexpr int softer_mode = 3;
constexpr int softest_mode = 4;

/// How much a softened pixel counts beside each inked neighbour: the less, the softer.
constexpr int soft_own_weight = 12;
constexpr int softer_own_weight = 8;
constexpr int softest_own_weight = 4;

using coverage_table = std::array<std::uint8_t, 256>;

/// How much of the text colour each brightness takes, when brightness is rounded down to steps of that size.
constexpr coverage_table coverage_in_steps_of(int step) {
  coverage_table coverage{};
  for (int brightness = 0; brightness < glyph_paper; ++brightness) {
    coverage[brightness] = static_cast<std::uint8_t>(255 - brightness / step * step);
  }
  return coverage;
}

/// The brightness steps for each value of "fontfeatherf": ink or paper only, then ever more grey levels.
constexpr std::array<int, 4> grey_level_steps{255, 84, 50, 1};

constexpr std::array<coverage_table, grey_level_steps.size()> coverage_tables{
    coverage_in_steps_of(grey_level_steps[0]), coverage_in_steps_of(grey_level_steps[1]),
    coverage_in_steps_of(grey_level_steps[2]), coverage_in_steps_of(grey_level_steps[3])};

int own_weight(int soften) {
  if (soften == softer_mode) return softer_own_weight;
  return soften == softest_mode ? softest_own_weight : soft_own_weight;
}

/// Rows of a cell, both included.
struct row_band {
  int first = 0;
  int last = -1;

  bool contains(int row) const { return row >= first && row <= last; }
};

row_band underline_band(int height, int baseline) {
  const int thickness = std::max(height * underline_percent / 100, 1);
  return {std::min(baseline + 1, height - 1), std::min(baseline + thickness, height - 1)};
}

row_band strikeout_band(int height, int baseline) {
  const int last = baseline - static_cast<int>(divide_rounded(strikeout_rise_tenths * baseline, 10));
  return {std::max(last - height * strikeout_percent / 100, 0), last};
}

enum class line_kind { none, solid, dotted };

}  // namespace

/// One glyph on its way into the canvas. Columns and rows are the glyph's own; x and y are the canvas's.
template <typename Pixel>
class glyph_renderer::drawing {
public:
  drawing(glyph_renderer& renderer, pixel_view<Pixel> pixels, point at, const rect& part)
      : renderer_(renderer),
        pen_(renderer.pen_),
        owners_(renderer.target_.owners()),
        pixels_(pixels),
        at_(at),
        part_(part),
        color_(pixel_from_color(pen_.color)),
        blends_(encoding_of(renderer.blob_) == glyph_encoding::grey_levels),
        coverage_(coverage_tables[applied().fontfeatherf].data()),
        ink_stride_(part.width() + 2) {}

  void run() {
    // A blank border spares the neighbour tests their range checks.
    if (softens()) renderer_.ink_map_.assign(static_cast<std::size_t>(ink_stride_) * (part_.height() + 2), 0);
    for (int row = part_.top; row <= part_.bottom; ++row) draw_row(row);
    if (!softens()) return;
    for (int row = part_.top; row <= part_.bottom; ++row) soften_row(row);
  }

private:
  bool softens() const { return pen_.soften > 0; }

  int left_of(int row) const { return at_.x + renderer_.slant(row); }

  /// The columns that may be drawn in a row. Bold ink can spread to columns and rows outside the glyph.
  row_span drawable_columns(int row) const {
    const int y = at_.y + row;
    if (y < renderer_.clip_.top || y > renderer_.clip_.bottom) return {};
    const row_span span = renderer_.area_.roundrowspan(y).within(columns_of(renderer_.clip_));
    const int left = left_of(row);
    return {span.left - left, span.right - left};
  }

  std::uint8_t& ink_at(int column, int row) const {
    return renderer_
        .ink_map_[(row - part_.top + 1) * static_cast<std::size_t>(ink_stride_) + (column - part_.left + 1)];
  }

  line_kind line_in(int row) const {
    const text_style& style = pen_.style;
    if ((style.underline || style.dotted_underline) &&
        underline_band(renderer_.height_, renderer_.baseline_).contains(row)) {
      return style.underline ? line_kind::solid : line_kind::dotted;
    }
    const bool struck = style.strikeout && strikeout_band(renderer_.height_, renderer_.baseline_).contains(row);
    return struck ? line_kind::solid : line_kind::none;
  }

  void put_ink(Pixel& pixel, int coverage) const {
    if (!blends_) return store_pixel(pixel, color_);
    pixel.blue = blend_channel(pixel.blue, color_.blue, coverage);
    pixel.green = blend_channel(pixel.green, color_.green, coverage);
    pixel.red = blend_channel(pixel.red, color_.red, coverage);
  }

  void draw_row(int row) {
    const row_span columns = drawable_columns(row).within(columns_of(part_));
    const int left = left_of(row);
    Pixel* const target = pixels_.row(at_.y + row).data();
    const owner_mask::row_test owned = owners_.row(at_.y + row);
    const std::uint8_t* const brightness =
        &renderer_.brightness_[static_cast<std::size_t>(row - part_.top) * part_.width()];
    const int first_column = part_.left;
    const line_kind line = line_in(row);

    for (int column = columns.left; column <= columns.right; ++column) {
      const std::uint8_t level = brightness[column - first_column];
      if (level == glyph_paper && line == line_kind::none) continue;
      const int x = left + column;
      if (level != glyph_paper) {
        if (owned.allows(x)) put_ink(target[x], coverage_[level]);
        if (pen_.style.bold) spread(column, row, coverage_[level]);
      } else if (owned.allows(x) && (line == line_kind::solid || x % (dot_period * zoomunit()) != 0)) {
        store_pixel(target[x], color_);
      }
      if (softens()) ink_at(column, row) = 1;
    }
  }

  void spread(int column, int row, int coverage) {
    const int reach = std::min(renderer_.height_ * bold_spread_percent / 100, max_bold_spread);
    for (int step = 1; step <= std::max(reach, 1); ++step) {
      spread_to(column + step, row, coverage);
      if (reach == 0) break;
      spread_to(column - step, row, coverage);
      spread_to(column, row - step, coverage);
      spread_to(column, row + step, coverage);
    }
  }

  void spread_to(int column, int row, int coverage) {
    if (!drawable_columns(row).contains(column)) return;
    if (owners_.allows(left_of(row) + column, at_.y + row)) put_ink(pixel_at(column, row), coverage);
    if (softens() && part_.contains({column, row})) ink_at(column, row) = 1;
  }

  Pixel& pixel_at(int column, int row) const { return pixels_.at(left_of(row) + column, at_.y + row); }

  void soften_row(int row) {
    const row_span columns = drawable_columns(row).within(columns_of(part_));
    if (columns.empty()) return;
    const bool all_round = pen_.soften >= all_round_soften_mode;
    const int stride = ink_stride_;
    const std::uint8_t* ink = &ink_at(columns.left, row);
    for (int column = columns.left; column <= columns.right; ++column, ++ink) {
      const int beside_ink = ink[-1] | ink[1] | (all_round ? ink[-stride] | ink[stride] : 0);
      if (beside_ink > *ink && owners_.allows(left_of(row) + column, at_.y + row)) soften_pixel(column, row);
    }
  }

  void soften_pixel(int column, int row) {
    Pixel& pixel = pixel_at(column, row);
    unsigned weight = own_weight(pen_.soften);
    unsigned blue = weight * pixel.blue;
    unsigned green = weight * pixel.green;
    unsigned red = weight * pixel.red;
    for (const point step : {point{-1, 0}, point{1, 0}, point{0, -1}, point{0, 1}}) {
      if (ink_at(column + step.x, row + step.y) == 0) continue;
      const Pixel& neighbour = pixel_at(column + step.x, row + step.y);
      blue += neighbour.blue;
      green += neighbour.green;
      red += neighbour.red;
      ++weight;
    }
    pixel.blue = static_cast<std::uint8_t>(blue / weight);
    pixel.green = static_cast<std::uint8_t>(green / weight);
    pixel.red = static_cast<std::uint8_t>(red / weight);
  }

  glyph_renderer& renderer_;
  const text_pen& pen_;
  const owner_mask& owners_;
  pixel_view<Pixel> pixels_;
  point at_;
  rect part_;
  pixel32 color_;
  bool blends_;
  const std::uint8_t* coverage_;
  int ink_stride_;
};

glyph_renderer::glyph_renderer(const canvas& target, byte_view blob, const text_pen& pen)
    : target_(target),
      blob_(blob),
      pen_(pen),
      clip_(intersection(intersection(pen.clip, pen.area), target.bounds())),
      area_(pen.area, pen.corners),
      height_(fontblobheight(blob)),
      baseline_(fontblobbaseline(blob)) {}

bool glyph_renderer::draw(int code, point at) {
  if (clip_.empty() || height_ == 0) return false;
  const glyph_entry glyph = glyph_entry_of(blob_, code);
  if (glyph.width == 0 || glyph.offset < font_blob_header_size || glyph.offset >= blob_.size()) return false;

  const rect part = visible_part(glyph.width, at);
  if (part.empty() || pen_.color == nocolor) return true;
  if (!decode(glyph.offset, glyph.width, part)) return false;
  target_.with_rows([&](auto pixels) { drawing<typename decltype(pixels)::pixel>(*this, pixels, at, part).run(); });
  return true;
}

inline int glyph_renderer::slant(int row) const {
  return pen_.style.italic ? static_cast<int>(divide_rounded(baseline_ - row, rows_per_slant_step)) : 0;
}

rect glyph_renderer::visible_part(int width, point at) const {
  const int top = std::max(saturate_int(std::int64_t{clip_.top} - at.y), 0);
  const int bottom = std::min(saturate_int(std::int64_t{clip_.bottom} - at.y), height_ - 1);
  if (bottom < top) return {};
  const int left = std::max(saturate_int(std::int64_t{clip_.left} - at.x - slant(top)), 0);
  const int right = std::min(saturate_int(std::int64_t{clip_.right} - at.x - slant(bottom)), width - 1);
  return {left, top, right, bottom};
}

bool glyph_renderer::decode(std::uint32_t offset, int width, const rect& part) {
  const auto part_width = static_cast<std::size_t>(part.width());
  brightness_.resize(part_width * part.height());
  glyph_run_reader runs(blob_, offset);
  if (!runs.skip(std::int64_t{part.top} * width + part.left)) return false;
  if (part.width() == width) return runs.read(brightness_);
  for (int row = 0; row < part.height(); ++row) {
    if (row > 0 && !runs.skip(width - part.width())) return false;
    if (!runs.read(std::span(brightness_).subspan(row * part_width, part_width))) return false;
  }
  return true;
}

}  // namespace orvin
