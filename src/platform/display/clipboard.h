#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/pixels.h"

namespace orvin::platform {

/// These two are cheap enough to poll. An owner that does not answer counts as offering nothing.
[[nodiscard]] bool clipboard_has_text();
[[nodiscard]] bool clipboard_has_picture();

/// Text is UTF-8.
[[nodiscard]] std::optional<std::string> clipboard_text();
[[nodiscard]] bool set_clipboard_text(std::string_view text);

/// Pictures keep their alpha both ways.
[[nodiscard]] std::optional<bitmap> clipboard_picture();
[[nodiscard]] bool set_clipboard_picture(const pixel_view& picture);

}  // namespace orvin::platform
