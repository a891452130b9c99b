#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/containers/bytes.h"

// The clipboard's text as display text, a byte a character. Whatever is put there comes back unchanged; a character
// from another program that has no such byte comes as "?".
namespace orvin {

bool clipsettext(std::string_view text);
bool clipsetbytes(byte_view text);

/// Cheap enough to poll.
[[nodiscard]] bool cliphastext();

/// Nothing when the clipboard holds no text.
[[nodiscard]] std::optional<std::string> clipgettext();
/// Empty when the clipboard holds no text.
[[nodiscard]] std::string clipfetchtext();

}  // namespace orvin
