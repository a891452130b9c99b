// How edits become undo steps. A run of typing or deleting grows in `tduzareze::pending` until something else happens.
// While undo is off none of this does anything.
#pragma once

#include "duzareze/record.h"

namespace orvin {

/// Ends the pending step and stores it.
void duzarezeundoflush(tduzareze& core);

/// Ends the pending step, then stores the items of `range`, if any, as a step of their own. For a change about to be
/// made.
void duzarezeundowrite(tduzareze& core, undo_action action, text_range range);

/// Whether what is typed at the caret would belong to the pending step.
[[nodiscard]] bool continues_typing(const tduzareze& core);

/// Adds items just inserted to the pending step, which must be none or end where they begin.
void note_insertion(tduzareze& core, pending_kind kind, text_range range);

/// Adds the item about to be deleted to a run of Backspaces or Deletes, which begins here if need be.
void note_deletion(tduzareze& core, pending_kind run, int position);

void duzarezeundoclear(tduzareze& core);

[[nodiscard]] bool can_undo(const tduzareze& core);
[[nodiscard]] bool can_redo(const tduzareze& core);

/// False, with nothing changed, when there is no step, or its record is lost, damaged or does not fit the document.
bool duzarezeundo(tduzareze& core);
bool duzarezeredo(tduzareze& core);

}  // namespace orvin
