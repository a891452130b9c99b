// The conversion pipeline: from a picture and the user's settings to a PNG. It needs no window.
#pragma once

#include <functional>

#include "core/containers/tstr8.h"
#include "core/status.h"
#include "imaging/image.h"

namespace orvin {

/// Which colour becomes transparent. The values are stored in the settings file.
enum class transparency_style { none, top_left, white, black, red, green, blue };

/// The ticks of the option set. The values are bit numbers of the mask that the settings file stores.
enum class render_option { mirror, flip, grey, sepia, noise, invert, soften, edge, clean };

/// The defaults are those of a first start.
struct render_settings {
  static constexpr int max_quality = 5;
  static constexpr int max_feather = 50;
  static constexpr int max_opacity = 255;
  static constexpr int style_count = 7;
  static constexpr int option_count = 9;

  int quality = max_quality;  ///< the lower, the fewer colours are kept
  transparency_style style = transparency_style::none;
  int feather = 3;
  int opacity = max_opacity;
  int options = 0;  ///< one bit for each `render_option`

  [[nodiscard]] constexpr bool has(render_option option) const { return (options & bit_of(option)) != 0; }
  [[nodiscard]] static constexpr int bit_of(render_option option) { return 1 << static_cast<int>(option); }

  friend constexpr bool operator==(const render_settings&, const render_settings&) = default;
};

/// The default, one pixel and no bytes, is what stands in after a failed run.
struct rendered_png {
  tstr8 pngbytes;
  /// `pngbytes` decoded again, so that what is shown is exactly what will be saved.
  tbasicimage output = imagenew32(1, 1);
};

/// Told the percentage done after each stage, and 0 when the run is over, whichever way it ended.
using renderprogress = std::function<void(int percent)>;

/// Converts a picture of 8, 24 or 32 bits. The source's own alpha does not reach the PNG.
result<rendered_png> renderpng(const raster& source, const render_settings& settings,
                               const renderprogress& progress = {});

}  // namespace orvin
