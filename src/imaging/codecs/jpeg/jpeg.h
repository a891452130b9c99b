#pragma once

#include "core/containers/bytes.h"
#include "core/containers/tstr8.h"
#include "core/status.h"
#include "imaging/image.h"

// JPEG, through libjpeg.

namespace orvin {

inline constexpr int default_jpeg_quality = 90;

/// Decodes a baseline or progressive file in colour, grey or CMYK. One that is cut off gives the part that is there.
status jpegread(raster& image, byte_view bytes);

/// Encodes an image of 8, 24 or 32 bits, without its alpha, at a quality of 1..100.
result<tstr8> jpegwrite(const raster& image, int quality = default_jpeg_quality);

}  // namespace orvin
