#pragma once

#include <string>

#include "controls/values/int.h"

// How a number control writes its numbers.
namespace orvin {

/// The value, scaled, with the unit of its format.
[[nodiscard]] std::string formatted_value(int value, const int_options& options);

/// A step or the default value, short enough for a button.
[[nodiscard]] std::string formatted_step(int step, value_format format);

}  // namespace orvin
