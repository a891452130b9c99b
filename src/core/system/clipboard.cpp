#include "core/system/clipboard.h"

#include "core/text/codepage.h"
#include "platform/display/clipboard.h"

namespace orvin {

bool clipsettext(std::string_view text) {
  return platform::set_clipboard_text(to_utf8(text));
}

bool clipsetbytes(byte_view text) {
  return clipsettext(text_of(text));
}

bool cliphastext() {
  return platform::clipboard_has_text();
}

std::optional<std::string> clipgettext() {
  const std::optional<std::string> utf8 = platform::clipboard_text();
  if (!utf8) return std::nullopt;
  return from_utf8(*utf8);
}

std::string clipfetchtext() {
  return clipgettext().value_or("");
}

}  // namespace orvin
