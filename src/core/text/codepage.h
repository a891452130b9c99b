#pragma once

#include <optional>
#include <string>
#include <string_view>

// What is drawn or typed is Windows-1252, a byte a character; paths, the clipboard and the window title are UTF-8.
// These convert at the edge between the two.

namespace orvin {

/// The Unicode character that a display character stands for.
[[nodiscard]] char32_t to_unicode(char character);

/// The display character for a Unicode character; nothing when there is none.
[[nodiscard]] std::optional<char> from_unicode(char32_t code_point);

[[nodiscard]] std::string to_utf8(std::string_view display_text);

/// Gives "?" for each character that has no glyph and for each malformed sequence, so it cannot be undone: never use
/// the result to name a file.
[[nodiscard]] std::string from_utf8(std::string_view utf8);

}  // namespace orvin
