#pragma once

#include <string>
#include <string_view>

#include "core/color.h"
#include "look/schemes.h"

namespace orvin {

/// The scheme with `color` in a slot. For a seed slot, all the colours that it stands for become shades of `color`.
[[nodiscard]] std::string generate(std::string_view scheme, schemeslot slot, colorvalue color);

}  // namespace orvin
