// The kwd format: text in one font and two colours, with a byte of flags for each character.
#pragma once

#include "core/status.h"
#include "duzareze/formats/stored_document.h"

namespace orvin {

/// Fails with "Unknown format".
result<stored_document> read_kwd(byte_view bytes);

/// Writes items whose indexes refer to the engine's tables. Pictures are left out.
[[nodiscard]] tstr8 write_kwd(const tduzareze& core, const styled_text& items);

}  // namespace orvin
