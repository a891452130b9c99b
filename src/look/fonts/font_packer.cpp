/*
 * Packs one font into a blob. The constructor opens the font, measures its 256 characters and
 * sizes a sheet for the largest; pack then draws each character on such a sheet, cuts out its
 * columns and appends its runs, while a table collects widths and offsets. The baseline comes from
 * the ink of four capitals. An error on the way reaches the caller of packfont as task_failed.
 */
#include <algorithm>
#include <array>
#include <vector>

#include "core/numbers.h"
#include "core/text/codepage.h"
#include "look/fonts/font_blob.h"
#include "look/fonts/font_names.h"
#include "look/fonts/glyph_runs.h"
#include "look/painting/corners.h"
#include "platform/display/fonts.h"

namespace orvin {
namespace {

// A width has to fit the blob's 16 bits. The value divides by 3 and by 6, so a sheet cut down to
// it still holds whole groups of columns.
constexpr int max_glyph_side = 65532;

/// Room for a font of a thousand points. A document can ask for any size, and a larger one would take minutes.
constexpr std::int64_t max_sheet_pixels = 4'000'000;

std::string character_text(int code) {
  return to_utf8(std::string(1, static_cast<char>(code)));
}

/// The white sheet on which each character is drawn in turn.
struct glyph_sheet {
  extent size;
  int margin = 0;        ///< left of the pen, for ink that hangs over
  int left_search = 0;   ///< how many columns at the sheet's left edge are searched for such ink
  int right_search = 0;  ///< and at its right edge
};

// The width is rounded up to whole groups. For ink and paper with a largest cell 30 wide, the
// margin is 3, the sheet (6 + 30 + 5) / 6 * 6 = 36 wide, and the searches cover 6 columns at the
// left and 12 at the right.
glyph_sheet sheet_for(extent largest_cell, glyph_encoding encoding) {
  const int group = encoding == glyph_encoding::grey_levels ? 3 : 6;
  const int margin = std::clamp(static_cast<int>(divide_rounded(largest_cell.width, 10)), 2, 20);
  const int width = std::min((2 * margin + largest_cell.width + group - 1) / group * group, max_glyph_side);
  return {.size = {width, largest_cell.height},
          .margin = margin,
          .left_search = std::min((margin / group + 1) * group, width),
          .right_search = std::min((margin / group + 2) * group, width)};
}

struct glyph_picture {
  int width = 0;
  std::vector<std::uint8_t> pixels;
};

class font_packer {
public:
  explicit font_packer(const font_descriptor& font)
      : encoding_(font.feather ? glyph_encoding::grey_levels : glyph_encoding::ink_and_paper),
        face_({.family = to_utf8(resolvefontname(font.name)),
               .size = font.size < 0 ? font.size : std::max(font.size, min_font_points),
               .bold = font.bold,
               .antialiased = font.feather}) {
    extent largest_cell{1, 1};
    for (int code = 0; code < font_glyph_count; ++code) {
      const extent cell = face_.measure(character_text(code));
      advances_[code] = std::clamp(cell.width, 1, max_glyph_side);
      largest_cell.width = std::max(largest_cell.width, advances_[code]);
      // The lower bound is the height so far, so this keeps the maximum and caps it.
      largest_cell.height = std::clamp(cell.height, largest_cell.height, max_glyph_side);
    }
    sheet_ = sheet_for(largest_cell, encoding_);
  }

  result<tstr8> pack() const {
    // In 64 bits, since two sides of up to 65532 would overflow an int when multiplied. The test
    // comes before anything is drawn.
    if (std::int64_t{sheet_.size.width} * sheet_.size.height > max_sheet_pixels) return error::task_failed;
    tstr8 table;
    tstr8 runs;
    int baseline = 1;
    for (int code = 0; code < font_glyph_count; ++code) {
      const glyph_picture glyph = draw(code);
      table.addint16(glyph.width);
      // Counted from the start of the blob and taken before the runs are appended, so the first
      // glyph is at 1544.
      table.addint32(static_cast<int>(font_blob_header_size) + runs.length());
      append_glyph_runs(runs, glyph.pixels, encoding_);
      if (code >= 'A' && code <= 'D') baseline = std::max(baseline, rows_down_to_last_ink(glyph));
    }

    tstr8 blob = str8fromtext("MF#");
    blob.addbyte(static_cast<std::uint8_t>(encoding_));
    blob.addint16(sheet_.size.height);
    blob.addint16(baseline);
    blob.add(table);
    blob.add(runs);
    blob.addbytes({0, 0, 0});
    blob.setcapacity(blob.length());
    return blob;
  }

private:
  glyph_picture draw(int code) const {
    const std::vector<std::uint8_t> sheet = face_.draw(character_text(code), {sheet_.margin, 0}, sheet_.size);
    const row_span columns = columns_with_ink(sheet, advances_[code]);
    glyph_picture glyph{.width = columns.right - columns.left + 1};
    glyph.pixels.reserve(static_cast<std::size_t>(glyph.width) * sheet_.size.height);
    for (auto row = sheet.begin(); row != sheet.end(); row += sheet_.size.width) {
      glyph.pixels.insert(glyph.pixels.end(), row + columns.left, row + columns.right + 1);
    }
    return glyph;
  }

  /// The character's advance, widened by the ink that lies near the edges of the sheet.
  row_span columns_with_ink(byte_view sheet, int advance) const {
    const int width = sheet_.size.width;
    row_span columns{sheet_.margin, sheet_.margin + advance - 1};
    for (; !sheet.empty(); sheet = sheet.subspan(width)) {
      // A row can only widen the span, and a hit ends its loop because x has met the bound. With
      // margin 3 and advance 10 the span starts as 3 to 12; ink in column 1 makes it 1 to 12, a
      // width of 12.
      for (int x = 0; x < std::min(sheet_.left_search, columns.left); ++x) {
        if (is_ink(sheet[x], encoding_)) columns.left = x;
      }
      for (int x = width - 1; x >= width - sheet_.right_search && x > columns.right; --x) {
        if (is_ink(sheet[x], encoding_)) columns.right = x;
      }
    }
    return columns;
  }

  int rows_down_to_last_ink(const glyph_picture& glyph) const {
    const auto last_ink = std::find_if(glyph.pixels.rbegin(), glyph.pixels.rend(),
                                       [this](std::uint8_t pixel) { return is_ink(pixel, encoding_); });
    // Counts the pixels up to the last ink and rounds up to rows: 35 pixels at width 10 give 44 /
    // 10 = 4. Without ink the answer is 0, which leaves the baseline as it was.
    return static_cast<int>((glyph.pixels.rend() - last_ink + glyph.width - 1) / glyph.width);
  }

  glyph_encoding encoding_;
  platform::font face_;
  std::array<int, font_glyph_count> advances_{};
  glyph_sheet sheet_;
};

}  // namespace

result<tstr8> packfont(const font_descriptor& font) {
  result<tstr8> blob = guard_memory([&] { return font_packer(font).pack(); });
  if (!blob) return error::task_failed;
  return blob;
}

}  // namespace orvin
