#include "duzareze/editing/caret.h"

#include <algorithm>

#include "core/system/main_loop.h"
#include "core/system/shell.h"
#include "core/text/codepage.h"
#include "core/text/text.h"
#include "duzareze/editing/tables.h"
#include "duzareze/layout/wrapping.h"

namespace orvin {
namespace {

constexpr int caretawakems = 500;

}  // namespace

text_range selection_of(const tduzareze& core) {
  const auto [first, last] = std::minmax(core.cursor.caret, core.cursor.anchor);
  return {first, last - first};
}

void duzarezecaretwake(tduzareze& core) {
  core.cursor.caretawakeuntil = msclock() + caretawakems;
}

void duzarezesetcaret(tduzareze& core, int position, anchor_mode anchor) {
  engine_caret& cursor = core.cursor;
  position = core.document.content.clamp(position);
  cursor.movetarget.reset();
  if (position != cursor.caret || position != cursor.anchor) {
    cursor.caret = position;
    if (anchor == anchor_mode::follows) cursor.anchor = position;
    cursor.showcaret = true;
    cursor.caretmoved = true;
    core.view.mustpaint = true;
    queue_wrap_to(core, position + wrapahead);
  }
  duzarezereadstyle(core);
}

void set_anchor(tduzareze& core, int position) {
  core.cursor.anchor = core.document.content.clamp(position);
  queue_wrap_to(core, core.cursor.anchor + wrapahead);
  duzarezemarkchanged(core);
}

void select_all(tduzareze& core) {
  duzarezesetcaret(core, 1);
  set_anchor(core, core.document.content.length());
}

void duzarezereadstyle(tduzareze& core) {
  const int before = core.cursor.caret - 1;
  if (before < 1) return;
  if (is_text_character(core.document.content.character(before))) core.typing = style_at(core.document, before);
  core.typing.align = duzarezeparaalign(core.document, before);
}

std::string_view duzarezewordatcaret(const tduzareze& core) {
  const styled_text& content = core.document.content;
  int start = core.cursor.caret;
  int end = start;
  while (is_visible_character(content.character(end))) ++end;
  if (end == start) return {};
  while (start > 1 && is_visible_character(content.character(start - 1))) --start;
  return content.characters({start, end - start});
}

void duzarezeopenlink(const tduzareze& core) {
  if (!core.options.linkson || !selection_of(core).empty()) return;
  const std::string_view word = duzarezewordatcaret(core);
  if (isurl(word, /*allow_mail=*/true)) shellopen(to_utf8(word));
}

}  // namespace orvin
