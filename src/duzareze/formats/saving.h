// From an engine's document to bytes.
#pragma once

#include <string_view>

#include "core/status.h"
#include "duzareze/formats/kwp.h"

namespace orvin {

// A request is a format and a range, with a blank between them.
//
//   format   "txt", "txtwin" (CR LF line ends), "kwd" or "kwp". With "#" appended, the last two are written as base64
//            behind "KWD#" and "KWP#". Any other word is reported with `showerror`.
//   range    "sel", "all", "all2" (without the line ends at the end), or a first and perhaps a last position. None is
//            all.

result<tstr8> save_document(tduzareze& core, std::string_view request, kwp_fonts fonts = kwp_fonts::named);

/// Writes the items that the pending undo step holds instead. Fails while undo is off.
result<tstr8> save_pending_items(tduzareze& core, std::string_view request);

}  // namespace orvin
