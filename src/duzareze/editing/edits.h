// The changes to a document's characters. None of them asks whether the engine is read-only.
#pragma once

#include <string_view>

#include "duzareze/record.h"

namespace orvin {

/// Whether an insertion can be undone. One that cannot makes the earlier steps useless, so it clears the history.
enum class undo_mode { recorded, unrecorded };

/// Empties the document and its history. The view's settings and the colours stay.
void clear_document(tduzareze& core);

/// Makes sure that the document ends with a line end.
void duzarezeendline(tduzareze& core);

/// Follows up a change that left new items in `range`, or took some out at its start: the caret goes behind it.
void finish_edit(tduzareze& core, text_range range);

/// Types over the selection. Characters typed one after the other are one undo step.
void type_text(tduzareze& core, std::string_view text);

/// Puts items in place of the selection.
void insert_items(tduzareze& core, const styled_text& items, undo_mode mode);

[[nodiscard]] bool accepts_pictures(const tduzareze& core);

/// Inserts an encoded picture. When recorded it takes the place of the selection, else it goes in front of it.
void insert_picture(tduzareze& core, byte_view picture, undo_mode mode);

/// Deletes the selection as an undo step of its own.
void delete_selection(tduzareze& core);

/// Deletes the selection without telling the history.
void duzarezeseldelete(tduzareze& core);

/// Backspace and Delete: the selection, or else one item. The final line end stays.
void delete_left(tduzareze& core);
void delete_right(tduzareze& core);

/// Deletes all but the final line end as one undo step.
void delete_all(tduzareze& core);

}  // namespace orvin
