#include "duzareze/editing/edits.h"

#include "duzareze/editing/caret.h"
#include "duzareze/editing/moves.h"
#include "duzareze/editing/tables.h"
#include "duzareze/layout/wrapping.h"
#include "duzareze/undo/history.h"

namespace orvin {
namespace {

void begin_edit(tduzareze& core) {
  apply_pending_move(core);
  duzarezecaretwake(core);
}

text_range put_items(tduzareze& core, int position, const styled_text& items) {
  core.document.content.insert(position, items);
  const text_range range{position, items.length()};
  finish_edit(core, range);
  return range;
}

void erase_items(tduzareze& core, text_range range) {
  core.document.content.erase(range);
  finish_edit(core, {range.start, 0});
}

void delete_item_or_selection(tduzareze& core, pending_kind run) {
  begin_edit(core);
  const int position = core.cursor.caret - (run == pending_kind::backspaces ? 1 : 0);
  if (!selection_of(core).empty()) {
    delete_selection(core);
  } else if (position >= 1 && position < core.document.content.length()) {
    note_deletion(core, run, position);
    erase_items(core, {position, 1});
  }
}

}  // namespace

void clear_document(tduzareze& core) {
  core.document = {.rules = core.document.rules};
  core.layout = {};
  core.wrapqueue.reset();
  duzarezewrapwidth(core);
  duzarezeresetstyle(core);
  duzarezeundoclear(core);

  core.cursor.caret = 1;
  core.cursor.anchor = 1;
  core.cursor.movetarget.reset();
  core.changes.dataid = 0;
  core.changes.modified = false;
  core.view.hhostsync = true;
  core.view.mustpaint = true;
  core.colors.docfontcolor = nocolor;
  core.colors.docfontcolor2 = nocolor;
  core.colors.docbgcolor = nocolor;
}

void duzarezeendline(tduzareze& core) {
  const int length = core.document.content.length();
  if (!core.document.content.end_with_line_end()) return;
  duzarezewrapqueue(core, {length, length});
  duzarezemarkchanged(core);
}

void finish_edit(tduzareze& core, text_range range) {
  duzarezewrapqueue(core, {range.start, range.end() + wrapahead});
  duzarezesetcaret(core, range.end());
  core.cursor.showcaret = true;
  core.cursor.caretmoved = true;
  duzarezemarkchanged(core);
}

void type_text(tduzareze& core, std::string_view text) {
  begin_edit(core);
  if (!selection_of(core).empty()) delete_selection(core);
  const std::string characters = duzarezestripcontrols(text);
  if (characters.empty()) return;

  const styled_text items(characters, duzarezedefaultstyle(core));
  if (!continues_typing(core)) duzarezeundoflush(core);
  note_insertion(core, pending_kind::typing, put_items(core, core.cursor.caret, items));
}

void insert_items(tduzareze& core, const styled_text& items, undo_mode mode) {
  begin_edit(core);
  if (mode == undo_mode::unrecorded) {
    duzarezeundoclear(core);
    duzarezeseldelete(core);
    put_items(core, core.cursor.caret, items);
  } else {
    delete_selection(core);
    note_insertion(core, pending_kind::typing, put_items(core, core.cursor.caret, items));
  }
}

bool accepts_pictures(const tduzareze& core) {
  return !core.options.readonly && core.options.formatlevel == format_level::full;
}

void insert_picture(tduzareze& core, byte_view picture, undo_mode mode) {
  begin_edit(core);
  styled_text item;
  item.append(picture_character, duzarezepictureadd(core, picture));
  if (mode == undo_mode::unrecorded) {
    duzarezeundoclear(core);
    put_items(core, selection_of(core).start, item);
  } else {
    delete_selection(core);
    note_insertion(core, pending_kind::picture, put_items(core, core.cursor.caret, item));
  }
}

void delete_selection(tduzareze& core) {
  duzarezeundowrite(core, undo_action::insert, selection_of(core));
  duzarezeseldelete(core);
}

void duzarezeseldelete(tduzareze& core) {
  if (!selection_of(core).empty()) erase_items(core, selection_of(core));
}

void delete_left(tduzareze& core) {
  delete_item_or_selection(core, pending_kind::backspaces);
}

void delete_right(tduzareze& core) {
  delete_item_or_selection(core, pending_kind::deletes);
}

void delete_all(tduzareze& core) {
  select_all(core);
  delete_selection(core);
  duzarezeresetstyle(core);
}

}  // namespace orvin
