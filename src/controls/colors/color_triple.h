#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/color.h"

// A colour as three decimal numbers: "255,128,0".
namespace orvin {

/// Each number is padded with zeros to `digits`.
[[nodiscard]] std::string color_triple(colorvalue color, int digits);

/// Numbers are clamped to 0..255, a missing one is 0 and further ones are ignored. Nothing for a line without a comma.
[[nodiscard]] std::optional<colorvalue> parse_color_triple(std::string_view line);

}  // namespace orvin
