// An engine's way to and from the clipboard.
#pragma once

#include <string_view>

#include "core/status.h"
#include "duzareze/record.h"

namespace orvin {

enum class copy_scope { selection, everything };

/// Copies as "txt", "txtwin", "kwd" or "kwp"; any other word but "rtf", which cannot be written, means the default.
status copy_to_clipboard(tduzareze& core, copy_scope scope, std::string_view format);

/// Whether the clipboard holds text or a picture.
[[nodiscard]] bool duzarezecanpaste();

enum class paste_target { selection, everything };

/// False, with document and selection as they were, when the clipboard gave nothing that could be inserted.
[[nodiscard]] bool duzarezepaste(tduzareze& core, paste_target target);

}  // namespace orvin
