// The web page through which a PNG is seen in the user's browser.
#pragma once

#include <string>
#include <string_view>

#include "core/containers/bytes.h"
#include "core/status.h"

namespace orvin {

/// The program's own file of that kind in its "temp" folder.
[[nodiscard]] std::string tempname(std::string_view extension);

/// Writes the page with the PNG beside it, and has the browser show it.
status writepreview(byte_view png);

/// Deletes both files.
void removepreview();

}  // namespace orvin
