#pragma once

#include <cstdint>
#include <vector>

#include "canvas.h"

// The program's own codecs live above the artwork in the build, so the two fixed forms that it needs are written here.
// Both throw std::runtime_error for a picture that the form cannot hold.
namespace orvin::artwork {

using bytes = std::vector<std::uint8_t>;

/// A version-1 TEA picture. The top-left pixel must be clear, as it names the transparent colour.
bytes tea_file(const picture& source);

/// A CUR file of one image with 16 colours, its hot spot at column 0 of row 1. The picture must be 32 x 32.
bytes cursor_file(const picture& source);

}  // namespace orvin::artwork
