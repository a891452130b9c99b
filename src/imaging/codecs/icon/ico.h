#pragma once

#include <algorithm>
#include <functional>
#include <string_view>

#include "core/containers/bytes.h"
#include "core/containers/tstr8.h"
#include "core/status.h"
#include "imaging/codecs/common/transparency_as.h"
#include "imaging/image.h"

// Icon and cursor files (ICO and CUR), which share one layout.

namespace orvin {

/// The side that an icon gets when asked for `side`: 16..256, rounded down to a multiple of 8.
[[nodiscard]] constexpr int iconsize(int side) {
  return std::clamp(side, 16, 256) / 8 * 8;
}

/// Decodes the best usable entry: the largest, or one of `iconsize(wanted_side)` when that is above 0. Only square
/// entries with a side that `iconsize` leaves alone are used.
status icoread(raster& image, byte_view bytes, transparency_as mode = transparency_as::white, int wanted_side = 0);

/// As a hotspot: the first pixel that can be seen, scanning rows from the top.
inline constexpr point automatic_hotspot{-1, -1};

struct icon_options {
  bool cursor = false;
  bool png = false;  ///< store a 32-bit source as a PNG entry
  int size = 0;      ///< goes through `iconsize`; 0 for the mean of the source's width and height
  int bits = 0;      ///< 1, 4, 8, 24 or 32; 0 for the fewest that hold the colours, alpha aside
  point hotspot = automatic_hotspot;
};

struct encoded_icon {
  tstr8 bytes;
  int bits = 1;
  point hotspot;  ///< of the first frame, in an animated cursor
};

/// Encodes the whole image, stretched to a square, as a file with one entry.
result<encoded_icon> icowrite(const raster& image, const icon_options& options);

/// The frames of an icon file.
struct icon_frames {
  int count = 1;
  std::function<tbasicimage(int index)> frame;
};

struct icon_file_options {
  int size = 0;   ///< as in `icon_options`, of one cell
  int bits = 0;   ///< 0 for the fewest that hold every frame: 32 when one is partly transparent
  int delay = 0;  ///< milliseconds a frame; 0 for the image's own
  point hotspot = automatic_hotspot;
  bool same_hotspot = false;  ///< the automatic hotspot of the first frame serves them all
};

/// Encodes the cells of a strip as "ico", "cur" (the first cell alone) or "ani". `format` is one of these in any case,
/// or a file name that has it as its extension.
result<encoded_icon> iconfilewrite(const raster& image, std::string_view format, const icon_file_options& options = {});

/// The same for frames from any source. The first frame gives the size and the delay that the options leave open.
result<encoded_icon> iconfilewritecore(const icon_frames& frames, std::string_view format,
                                       const icon_file_options& options = {});

}  // namespace orvin
