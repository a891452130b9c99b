/*
 * Gathers edits into undo steps and carries steps out in either direction. Typing and deleting
 * grow `pending`, and a flush turns that into a stored record. A record holds the action that
 * undoes the edit: typed text is stored as an erase, deleted text as an insert. Inserted text is
 * read from the document only at the flush, so the flush must come before any other change to it.
 */
#include "duzareze/undo/history.h"

#include <utility>

#include "duzareze/editing/edits.h"
#include "duzareze/editing/formatting.h"
#include "duzareze/layout/view.h"

namespace orvin {
namespace {

bool is_growing(const pending_edit& pending) {
  // A step marked `applied` is already in the store, so a flush must not store it again.
  return pending.pendkind != pending_kind::none && pending.pendkind != pending_kind::applied;
}

void store_step(tduzareze& core, undo_action action, int position, styled_text items) {
  core.undo.push({.action = action,
                  .position = position,
                  .items = std::move(items),
                  .caret = core.cursor.caret,
                  .anchor = core.cursor.anchor,
                  .scroll = {view_left(core), view_top(core)}});
}

bool made_at_other_zoom(const text_document& document, text_range range) {
  for (int position = range.start; position < range.end(); ++position) {
    const bool is_text = is_text_character(document.content.character(position));
    if (is_text && document.styles[document.content.index(position)].zoom != document.rules.zoom) return true;
  }
  return false;
}

bool duzarezeundoapply(tduzareze& core, history_direction direction) {
  std::optional<undo_record> record = core.undo.next_step(direction);
  if (!record) return false;
  const std::optional<text_range> range = apply_undo_record(*record, direction, core.document.content);
  if (!range) return false;
  // Reached only once the record has fitted the text. A replace has by now put the items it
  // removed into the record, ready for the opposite direction.
  core.undo.finish_step(direction, *record);

  // Restored items carry the style indexes they were stored with, which may belong to another
  // zoom. After an erase the range is empty and nothing is restyled.
  if (made_at_other_zoom(core.document, *range)) duzarezerestyle(core, *range);
  finish_edit(core, *range);
  scroll_to_y(core, record->scroll.y);
  scroll_to_x(core, record->scroll.x);
  core.pending = {.pendkind = pending_kind::applied, .pendpos = range->start, .pendtext = std::move(record->items)};
  return true;
}

}  // namespace

void duzarezeundoflush(tduzareze& core) {
  // `pending` is emptied first, whether or not the step is worth storing.
  pending_edit step = std::exchange(core.pending, {});
  if (!is_growing(step)) return;
  // Three items typed from position 5 give the range 5 to 7, stored as an erase. Deletions leave
  // the count at 0 and bring their own items.
  if (step.pendcount > 0) {
    store_step(core, undo_action::erase, step.pendpos, core.document.content.slice({step.pendpos, step.pendcount}));
  } else {
    store_step(core, undo_action::insert, step.pendpos, std::move(step.pendtext));
  }
}

void duzarezeundowrite(tduzareze& core, undo_action action, text_range range) {
  duzarezeundoflush(core);
  if (core.undo.undoon() && !range.empty()) store_step(core, action, range.start, core.document.content.slice(range));
}

bool continues_typing(const tduzareze& core) {
  const pending_edit& pending = core.pending;
  // A run of 3 that began at 5 goes on only with the caret at 8.
  return pending.pendkind == pending_kind::typing && core.cursor.caret == pending.pendpos + pending.pendcount;
}

void note_insertion(tduzareze& core, pending_kind kind, text_range range) {
  if (!core.undo.undoon()) return;
  core.undo.drop_redo();
  // A step of another kind is replaced here without being stored, so the caller must have flushed
  // it.
  if (core.pending.pendkind != kind) core.pending = {.pendkind = kind, .pendpos = range.start};
  core.pending.pendcount += range.count;
}

void note_deletion(tduzareze& core, pending_kind run, int position) {
  if (!core.undo.undoon()) return;
  pending_edit& pending = core.pending;
  // Both kinds of run leave the caret at the position deleted last; a caret anywhere else starts a
  // new step.
  if (pending.pendkind != run || pending.pendpos != core.cursor.caret) duzarezeundoflush(core);
  core.undo.drop_redo();

  // Backspaces meet the items from back to front, so each goes before the earlier ones: removing
  // "c" and then "b" gives "bc". Deletes append.
  const int place_in_run = run == pending_kind::backspaces ? 1 : pending.pendtext.length() + 1;
  pending.pendtext.insert(place_in_run, core.document.content.slice({position, 1}));
  pending.pendkind = run;
  pending.pendpos = position;
}

void duzarezeundoclear(tduzareze& core) {
  core.undo.clear();
  core.pending = {};
}

bool can_undo(const tduzareze& core) {
  return is_growing(core.pending) || core.undo.has_step(history_direction::undo);
}

bool can_redo(const tduzareze& core) {
  return core.undo.has_step(history_direction::redo);
}

bool duzarezeundo(tduzareze& core) {
  // Without this, undo would pass over the run still being typed.
  duzarezeundoflush(core);
  return duzarezeundoapply(core, history_direction::undo);
}

bool duzarezeredo(tduzareze& core) {
  // No flush is needed: a growing step has already dropped the redo history.
  return duzarezeundoapply(core, history_direction::redo);
}

}  // namespace orvin
