#pragma once

#include "core/containers/bytes.h"
#include "core/containers/tstr8.h"

// Base64 text with the alphabet and padding of RFC 4648.

namespace orvin {

/// With a line length above 0, CR LF follows each group of four characters that fills a line, the last one too.
[[nodiscard]] tstr8 base64encode(byte_view bytes, int line_length = 0);

/// Skips what is not in the alphabet, and stops at the first "=". No text is malformed.
[[nodiscard]] tstr8 base64decode(byte_view text);

/// The same from a 1-based position.
[[nodiscard]] tstr8 base64decodeat(byte_view text, int position);

}  // namespace orvin
