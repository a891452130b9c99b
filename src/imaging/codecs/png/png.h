#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/color.h"
#include "core/containers/bytes.h"
#include "core/containers/tstr8.h"
#include "core/status.h"
#include "imaging/image.h"

// PNG (ISO/IEC 15948) at 8 bits a sample, without interlacing.

namespace orvin {

/// How a PNG is made. The first three travel in the file, as the text chunk "kw.png.settings".
struct png_settings {
  colorvalue key = nocolor;  ///< the colour that becomes transparent; -1 for that of the first pixel
  int level = -1;            ///< the feather width 0..100; -1 without a key keeps the alpha of a 32-bit image
  int reduction = 0;         ///< 0 keeps every colour, 5 keeps the fewest
  bool border = false;       ///< the outermost pixels count as key pixels

  friend bool operator==(const png_settings&, const png_settings&) = default;
};

struct encoded_png {
  tstr8 bytes;
  int bits = 8;  ///< 8 with a palette, 32 as RGBA
};

/// Encodes an image of 8, 24 or 32 bits: with a palette while 256 entries hold its colours and alphas, else as RGBA.
result<encoded_png> pngencode(const raster& image, const png_settings& settings = {});

/// The bytes of `pngencode`.
result<tstr8> pngwrite(const raster& image, const png_settings& settings = {});

/// The settings that a file carried, with defaults for what it left out.
struct stored_png_settings {
  png_settings values;
  bool complete = false;  ///< all three numbers were there
};

/// Decodes a PNG, or base64 text of one with or without "b64:" in front. Given a background, the picture is laid on it.
/// Checksums of chunks are not looked at.
result<stored_png_settings> pngdecode(raster& image, byte_view bytes, colorvalue background = nocolor);

/// `pngdecode` for callers that need no settings; they are in the image's `settingstext` all the same.
status pngread(raster& image, byte_view bytes, colorvalue background = nocolor);

/// The size that a PNG's header gives, without decoding it; nothing when there is no sound header.
[[nodiscard]] std::optional<extent> png_size(byte_view bytes);

}  // namespace orvin
