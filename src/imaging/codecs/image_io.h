#pragma once

#include <string>
#include <string_view>

#include "core/color.h"
#include "core/containers/bytes.h"
#include "core/containers/tstr8.h"
#include "core/status.h"
#include "imaging/image.h"

// The one door from bytes to pictures and back.
//
// Every reader under this folder fills an image of 8, 24 or 32 bits, which keeps its depth and its `option` and takes
// the picture's size, pixels and information. A reader that fails leaves the image as it was, and no writer changes its
// source. A picture above `max_image_pixels` is "Out of memory".

namespace orvin {

/// Decodes a BMP, GIF, JPEG, PNG, ICO, CUR, ANI or TEA picture, also from base64 text behind "b64:". An animation
/// becomes a strip of cells. When the image's `option` is set, GIF and icon transparency is kept as alpha.
status imageread(raster& image, byte_view bytes);

/// A file's bytes, for `imageread`. Of one that does not begin like a picture, which may be a film of several
/// gigabytes, only that beginning is read.
result<tstr8> read_picture_file(std::string_view filename);

status imagereadfile(raster& image, std::string_view filename);

struct image_write_options {
  /// PNG, BMP and GIF: the colour that becomes transparent. Without one, an image marked `transparent` gives the
  /// colour of its first pixel.
  colorvalue key = nocolor;
  int feather = -1;     ///< PNG and BMP: the feather width; -1 keeps the image's alpha
  int quality = 0;      ///< JPG and JIF: 1..100, or 0 for the usual quality. PNG: the colour reduction 0..5
  bool border = false;  ///< PNG and BMP: the outermost pixels count as key pixels
};

/// The format that a name asks for, in upper case: a file name's extension, or the whole text when it has none.
[[nodiscard]] std::string named_format(std::string_view name);

/// Encodes as "BMP", "GIF", "JPG", "JIF", "JPEG" (always at the best quality), "PNG" or "TEA". `format` is one of these
/// in any case, or a file name that has it as its extension.
result<tstr8> imagewrite(const raster& image, std::string_view format, const image_write_options& options = {});

/// The smallest of 1, 4, 8 and 24 bits that holds the colours of an area. `with_alpha` tells colours apart by their
/// alpha too.
[[nodiscard]] int suggestbits(const raster& image, const rect& area, bool with_alpha = false);

}  // namespace orvin
