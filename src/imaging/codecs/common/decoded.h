#pragma once

#include <cstdint>

#include "core/status.h"
#include "imaging/image.h"

// What the readers share. Each decodes into a 32-bit picture of its own, and hands that over only when it is whole.

namespace orvin {

inline constexpr pixel32 opaque_white{255, 255, 255, alpha_opaque};
inline constexpr pixel32 opaque_black{0, 0, 0, alpha_opaque};

/// A zeroed 32-bit picture for sides of at least 1; "Out of memory" above the pixel limit.
result<tbasicimage> blank_picture(std::int64_t width, std::int64_t height);

/// Gives `image` the size, the pixels and the information of a 32-bit picture. It keeps its depth and its `option`.
status deliver_picture(raster& image, tbasicimage&& picture);

/// Runs `decode`, which returns a `result<tbasicimage>`, and delivers what it made.
template <class function>
status decode_into(raster& image, function&& decode) {
  if (!rasterinfo(image)) return error::task_failed;
  return guard_memory([&]() -> status {
    result<tbasicimage> picture = decode();
    return picture ? deliver_picture(image, *std::move(picture)) : picture.outcome();
  });
}

}  // namespace orvin
