#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "core/color.h"
#include "core/containers/bytes.h"
#include "core/containers/tstr8.h"
#include "core/status.h"
#include "imaging/image.h"

// TEA, the library's own picture format: a short header, then runs of red, green, blue and a count, which fill the
// picture row by row and continue across row ends. Numbers are signed, 32 bits and little-endian.
//
//     "TEA1#" width height runs...
//     "TEA2#" transparent(1) syscolors(1) 0 value1 value2 width height runs...

namespace orvin {

/// What a header says besides the size. Version 1 stores none of it and reads as these defaults.
struct tea_options {
  int version = 2;
  bool transparent = true;  ///< pixels of the first run's colour are not drawn
  bool syscolors = true;    ///< drawing may replace (0, 0, 0) and (0, 0, 1) by the caller's two colours
  std::int32_t value1 = 0;  ///< carried along for the picture's owner
  std::int32_t value2 = 0;

  friend bool operator==(const tea_options&, const tea_options&) = default;
};

struct tea_header : tea_options {
  int width = 0;
  int height = 0;
  std::size_t data_offset = 0;  ///< where the runs begin
};

/// Nothing when `bytes` is no TEA picture. The size comes multiplied by `zoom`.
[[nodiscard]] std::optional<tea_header> teaheader(byte_view bytes, int zoom = 1);

struct tea_run {
  pixel24 color;
  int count = 0;  ///< 0..255
};

/// Hands out a picture's runs as they are stored: empty ones too, and any beyond the last pixel.
///
///     for (tea_runs runs(bytes, *header); const auto run = runs.next();) ...
class tea_runs {
public:
  tea_runs(byte_view bytes, const tea_header& header) : reader_(bytes) { reader_.seek(header.data_offset); }

  [[nodiscard]] std::optional<tea_run> next() {
    const byte_view run = reader_.take(run_size);
    if (run.size() < run_size) return std::nullopt;
    return tea_run{{.blue = run[2], .green = run[1], .red = run[0]}, run[3]};
  }

private:
  static constexpr std::size_t run_size = 4;

  byte_reader reader_;
};

/// Decodes into an image; the two flags become its `transparent` and `teaflag`. Pixels that no run reaches are zero.
status teatoimage(byte_view bytes, raster& image);

/// The colour of the first run; `nocolor` without a valid header, without a run, or when that run is empty.
[[nodiscard]] colorvalue teafirstcolor(byte_view bytes);

/// Encodes an image of 8, 24 or 32 bits, without its alpha.
result<tstr8> teawrite(const raster& image, const tea_options& options);

}  // namespace orvin
