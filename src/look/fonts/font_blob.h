// A font blob holds the 256 Windows-1252 characters of one font at one size, run-length encoded. Little-endian:
//
//     0     "MF#3" (runs of ink and paper) or "MF#4" (runs of sixteen grey levels)
//     4     cell height, 16 bits
//     6     baseline, 16 bits: the rows from the top of the cell to the foot of the capitals
//     8     for each character its width (16 bits), which is its advance too, and the offset of its runs (32 bits)
//     1544  the runs of each glyph, row after row, and three zero bytes at the very end
//
// Documents carry blobs, so nothing in one is trusted. Bytes too few for the table count as no font: every measure
// of them is 0.
#pragma once

#include <cstddef>
#include <string>

#include "core/containers/bytes.h"
#include "core/containers/tstr8.h"
#include "core/status.h"

namespace orvin {

inline constexpr int font_glyph_count = 256;
inline constexpr int min_font_points = 5;
inline constexpr std::size_t font_blob_header_size = 1544;

struct font_descriptor {
  std::string name;  ///< an installed font, or an alias such as "$fontname"
  int size = 8;      ///< in points, at least 5; a negative size is a cell height in pixels
  bool bold = false;
  bool feather = false;  ///< anti-aliased

  friend bool operator==(const font_descriptor&, const font_descriptor&) = default;
};

/// Has the host draw every character of a font, and packs them. Fails with "Task failed".
result<tstr8> packfont(const font_descriptor& font);

int fontblobheight(byte_view blob);
int fontblobbaseline(byte_view blob);

/// `code` is clamped to 0..255, so pass a `char` as an `unsigned char`.
int fontblobcharwidth(byte_view blob, int code);

/// Advance widths, each at least 1.
struct font_metrics {
  int average = 1;  ///< a running average, in which the last codes weigh most
  int smallest = 1;
  int largest = 1;
};

font_metrics fontblobmetrics(byte_view blob);

}  // namespace orvin
