// From bytes to an engine's document. Reading is complete before the engine is touched.
#pragma once

#include "core/status.h"
#include "duzareze/editing/edits.h"
#include "duzareze/formats/stored_document.h"

namespace orvin {

/// Reads kwd, kwp and RTF, each also as base64 behind "KWD#", "KWP#" or "rtf#". Anything else is plain text, and at the
/// plain level so is the outcome of every format.
result<stored_document> read_document(byte_view bytes, format_level level);

/// Reads a text from outside, such as the clipboard's, as `read_document` does; one that only begins like a document,
/// and does not read as one, is the plain text it is. A document that reads with no text in it stays empty.
result<stored_document> read_pasted_text(byte_view text, format_level level);

/// Replaces the document, with its page settings, and clears the history.
void replace_document(tduzareze& core, const stored_document& stored);

/// Puts a document in place of the selection. An empty one changes nothing.
void insert_document(tduzareze& core, const stored_document& stored, undo_mode mode);

}  // namespace orvin
