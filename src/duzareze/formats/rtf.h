// A small part of the Rich Text Format: the text of the main group from its first "\pard" on, with paragraphs, bold,
// italic, underline, strikeout, size and colour. Whatever stands in a group of its own is dropped.
#pragma once

#include "core/status.h"
#include "duzareze/formats/stored_document.h"

namespace orvin {

/// Fails with "Unknown format" when the bytes do not begin as RTF does.
result<stored_document> duzarezertfread(byte_view bytes);

}  // namespace orvin
