#pragma once

#include "core/containers/bytes.h"
#include "core/containers/tstr8.h"
#include "core/status.h"
#include "imaging/image.h"

// Bitmap files.

namespace orvin {

/// Decodes 1 to 32 bits a pixel: plain, run-length coded or with bit fields, bottom-up or top-down, under any version
/// of the header. A picture whose alpha is zero throughout never had any, and is opaque.
status bmpread(raster& image, byte_view bytes);

/// Encodes an image of 8, 24 or 32 bits as 32 bits a pixel, with its alpha.
result<tstr8> bmpwrite(const raster& image);

}  // namespace orvin
