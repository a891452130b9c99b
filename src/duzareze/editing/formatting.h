// Character styles and paragraph alignment. Commands are compared ignoring case; an unknown one does nothing.
#pragma once

#include <string_view>

#include "duzareze/record.h"

namespace orvin {

/// Changes the typing style and the selection with it, as one undo step: "bold", "italic", "underline", "strikeout",
/// "normal", "highlight" and "alignment" unless the engine is plain; "uppercase" and "lowercase" always.
void run_style_command(tduzareze& core, std::string_view command);

/// Writes values of the typing style into the selection: "name", "size", "bold", "italic", "underline", "strikeout",
/// "color", "bk", "border", "color+bk" or "color+bk+style"; or changes its letters to "uppercase" or "lowercase".
void duzarezeapplystyle(tduzareze& core, std::string_view command);

/// The same as an undo step.
void apply_style_with_undo(tduzareze& core, std::string_view command);

/// Gives the selected paragraphs, or that of the caret, the typing style's alignment, as an undo step.
void duzarezeapplyalign(tduzareze& core);

/// Changes the font of all text: "arial", "courier", "+", "-", or the name of a "$brisa." style. With "~" in front of
/// that name, text that is in such a style already keeps it.
void duzarezefontall(tduzareze& core, std::string_view command);

/// Resolves the styles of a range anew for the present zoom.
void duzarezerestyle(tduzareze& core, text_range range);

}  // namespace orvin
