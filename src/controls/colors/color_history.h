#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/color.h"
#include "core/status.h"

// The colours chosen lately, newest first. They are kept in the settings folder, a line "red,green,blue" each.
namespace orvin {

[[nodiscard]] std::string color_history_path();

/// The file's text: empty when there is no file, and a failure when there is one that cannot be read.
result<std::string> read_color_history();

/// The first hundred different colours of a text. Lines that hold none are skipped.
[[nodiscard]] std::vector<colorvalue> parse_color_history(std::string_view text);

/// Replaces the history by the colours of a text.
status write_color_history(std::string_view text);

/// Puts a colour first. A history that cannot be read is left as it is.
status addcolorhistory(colorvalue color);

}  // namespace orvin
