#include "look/fonts/text_runs.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/numbers.h"
#include "core/text/text.h"

namespace orvin {
namespace {

constexpr int unscaled_cell_height = 14;
constexpr int unscaled_gap = 2;
constexpr int three_column_trim = 10;

struct layout_columns {
  int count;
  std::array<int, 3> widths;
  bool second_right_aligned = false;
};

constexpr std::array<layout_columns, 8> layouts{{
    {2, {100, 120}},
    {2, {100, 120}, true},
    {2, {100, 500}},
    {3, {120, 120, 300}},
    {3, {120, 120, 300}, true},
    {2, {250, 300}},
    {2, {250, 400}},
    {3, {250, 100, 300}, true},
}};

int advance_of(byte_view blob, char character) {
  return fontblobcharwidth(blob, static_cast<unsigned char>(character));
}

bool draw_run(const canvas& target, byte_view blob, std::string_view text, point at, const text_pen& pen) {
  glyph_renderer renderer(target, blob, pen);
  for (const char character : text) {
    if (!renderer.draw(static_cast<unsigned char>(character), at)) return false;
    at.x = sumints({at.x, advance_of(blob, character)});
  }
  return true;
}

bool draw_run_backwards(const canvas& target, byte_view blob, std::string_view text, point end, const text_pen& pen) {
  glyph_renderer renderer(target, blob, pen);
  for (; !text.empty(); text.remove_suffix(1)) {
    end.x = sumints({end.x, -advance_of(blob, text.back())});
    if (!renderer.draw(static_cast<unsigned char>(text.back()), end)) return false;
  }
  return true;
}

bool draw_column(const canvas& target, const text_column& column, byte_view blob, std::string_view text, point at,
                 text_pen pen) {
  const int left = sumints({at.x, column.left + column.gap});
  const int right = sumints({at.x, column.right - column.gap});
  pen.clip = intersection(pen.clip, {left, pen.clip.top, right, pen.clip.bottom});
  // A column that is out of sight does not end the text: the next may show.
  if (intersection(intersection(pen.clip, pen.area), target.bounds()).empty()) return true;
  if (column.right_aligned) return draw_run_backwards(target, blob, text, {right, at.y}, pen);
  return draw_run(target, blob, text, {left, at.y}, pen);
}

}  // namespace

std::optional<text_column> fontcolumnlayout(tab_layout layout, int index, int cell_height) {
  const auto number = static_cast<std::size_t>(layout);
  if (number < 1 || number > layouts.size()) return std::nullopt;
  const layout_columns& columns = layouts[number - 1];
  index = std::max(index, 0);
  if (index >= columns.count) return std::nullopt;

  const std::int64_t height = std::clamp(cell_height, unscaled_cell_height, 0xFFFF);
  const auto scaled = [height](int units) { return static_cast<int>(units * height / unscaled_cell_height); };
  text_column column{.width = scaled(columns.widths[index]),
                     .gap = scaled(unscaled_gap),
                     .right_aligned = index == 1 && columns.second_right_aligned,
                     .column_count = columns.count};
  for (int i = 0; i < columns.count; ++i) {
    if (i == index) column.left = column.total_width;
    column.total_width += scaled(columns.widths[i]);
  }
  column.right = column.left + column.width - 1 - (columns.count == 3 ? three_column_trim : 0);
  return column;
}

bool drawfonttextlayout(const canvas& target, tab_layout layout, byte_view blob, std::string_view text, point at,
                        const text_pen& pen) {
  if (layout == tab_layout::none) return draw_run(target, blob, text, at, pen);
  for (int index = 0; !text.empty(); ++index) {
    const std::optional<text_column> column = fontcolumnlayout(layout, index, fontblobheight(blob));
    const text_halves halves = split_first(text, '\t');
    if (!column || !draw_column(target, *column, blob, halves.before, at, pen)) return false;
    text = halves.after;
  }
  return true;
}

int measurefontbytes(byte_view blob, std::string_view text) {
  std::int64_t width = 0;
  for (const char character : text) width += advance_of(blob, character);
  return saturate_int(width);
}

int measurefonttext(tab_layout layout, byte_view blob, std::string_view text) {
  if (layout == tab_layout::none) return measurefontbytes(blob, text);
  if (blob.empty() || text.empty()) return 0;
  const std::optional<text_column> column = fontcolumnlayout(layout, 0, fontblobheight(blob));
  return column ? column->total_width : 0;
}

}  // namespace orvin
