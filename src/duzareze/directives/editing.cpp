// Directives that edit, select, use the clipboard and format.
#include <utility>

#include "core/text/text.h"
#include "duzareze/directives/directive.h"
#include "duzareze/editing/caret.h"
#include "duzareze/editing/clipboard.h"
#include "duzareze/editing/edits.h"
#include "duzareze/editing/formatting.h"
#include "duzareze/editing/tables.h"

namespace orvin {
namespace {

bool is_writable(const tduzareze& core) {
  return !core.options.readonly;
}

bool has_selection(const tduzareze& core) {
  return !selection_of(core).empty();
}

bool can_cut(const tduzareze& core) {
  return is_writable(core) && has_selection(core);
}

bool can_delete_all(const tduzareze& core) {
  return is_writable(core) && core.document.content.length() > 1;
}

bool can_paste(const tduzareze& core) {
  return is_writable(core) && duzarezecanpaste();
}

directive_reply always(tduzareze&, std::string_view) {
  return flag_reply(true);
}

template <undo_mode Mode>
directive_reply insimg(tduzareze& core, std::string_view picture) {
  if (accepts_pictures(core) && !picture.empty()) insert_picture(core, bytes_of(picture), Mode);
  return {};
}

directive_reply deleteall(tduzareze& core, std::string_view) {
  if (!can_delete_all(core)) return {};
  delete_all(core);
  return mark_reply(true);
}

/// What clearing leaves is for this engine to say: it deletes, as "deleteall" does, but answers yes in any case.
directive_reply clearall(tduzareze& core, std::string_view argument) {
  deleteall(core, argument);
  return flag_reply(true);
}

template <copy_scope Scope>
directive_reply copy(tduzareze& core, std::string_view format) {
  return outcome_reply(copy_to_clipboard(core, Scope, format));
}

directive_reply copyany(tduzareze& core, std::string_view) {
  const copy_scope scope = has_selection(core) ? copy_scope::selection : copy_scope::everything;
  return {.error = copy_to_clipboard(core, scope, {}).text()};
}

directive_reply cut(tduzareze& core, std::string_view format) {
  if (!can_cut(core)) return {};
  duzarezecaretwake(core);
  const status copied = copy_to_clipboard(core, copy_scope::selection, format);
  if (copied) delete_selection(core);
  return {.error = copied.text()};
}

template <paste_target Target>
directive_reply paste(tduzareze& core, std::string_view) {
  if (!can_paste(core)) return {};
  return outcome_reply(duzarezepaste(core, Target) ? status{} : error::task_failed);
}

directive_reply cursorpos(tduzareze& core, std::string_view position) {
  if (!position.empty()) {
    duzarezesetcaret(core, parseint(position));
    duzarezemarkchanged(core);
  }
  return number_reply(core.cursor.caret);
}

directive_reply cursorpos2(tduzareze& core, std::string_view position) {
  if (!position.empty()) set_anchor(core, parseint(position));
  return number_reply(core.cursor.anchor);
}

constexpr engine_directive editing_table[] = {
    {"ins", if_writable<does_with_text<type_text>>},
    {"ins2", does_with_text<type_text>},
    {"insimg", insimg<undo_mode::recorded>},
    {"insimg.noundo", insimg<undo_mode::unrecorded>},
    {"dell", if_writable<does<delete_left>>},
    {"delr", if_writable<does<delete_right>>},
    {"candeleteall", tells_flag<can_delete_all>},
    {"deleteall", deleteall},
    {"canclearall", tells_flag<can_delete_all>},
    {"clearall", clearall},

    {"cancut", tells_flag<can_cut>},
    {"cut", cut},
    {"cancopy", tells_flag<has_selection>},
    {"copy", copy<copy_scope::selection>},
    {"cancopyany", always},
    {"copyany", copyany},
    {"cancopyall", always},
    {"copyall", copy<copy_scope::everything>},
    {"canpaste", tells_flag<can_paste>},
    {"paste", paste<paste_target::selection>},
    {"canpastereplace", tells_flag<can_paste>},
    {"pastereplace", paste<paste_target::everything>},

    {"selectall", does<select_all>},
    {"selstart", [](tduzareze& core, std::string_view) { return number_reply(selection_of(core).start); }},
    {"selcount", [](tduzareze& core, std::string_view) { return number_reply(selection_of(core).count); }},
    {"cursorpos", cursorpos},
    {"cursorpos2", cursorpos2},
};

constexpr std::pair<std::string_view, paragraph_align> align_words[] = {
    {"l", paragraph_align::left},        {"left", paragraph_align::left}, {"c", paragraph_align::center},
    {"center", paragraph_align::center}, {"r", paragraph_align::right},   {"right", paragraph_align::right},
};

paragraph_align parse_align(std::string_view argument) {
  for (const auto& [word, value] : align_words) {
    if (sametextnocase(word, argument)) return value;
  }
  return align_from_number(parseint(argument));
}

directive_reply align(tduzareze& core, std::string_view argument) {
  if (core.options.formatlevel != format_level::full) return {};
  core.typing.align = parse_align(argument);
  duzarezeapplyalign(core);
  return {};
}

directive_reply findalign(tduzareze& core, std::string_view position) {
  return number_reply(static_cast<int>(duzarezeparaalign(core.document, parseint(position))));
}

constexpr engine_directive formatting_table[] = {
    {"canstyle", tells_flag<is_writable>},
    {"style", if_writable<does_with_text<run_style_command>>},
    {"style2", does_with_text<run_style_command>},
    {"cwritesel", does_with_text<duzarezeapplystyle>},
    {"cwritesel.hasundo", does_with_text<apply_style_with_undo>},
    {"all", does_with_text<duzarezefontall>},
    {"canalign", tells_flag<is_writable>},
    {"align", if_writable<align>},
    {"align2", align},
    {"cwritealign", does<duzarezeapplyalign>},
    {"findalign", findalign},
};

}  // namespace

directive_table editing_directives() {
  return editing_table;
}

directive_table formatting_directives() {
  return formatting_table;
}

}  // namespace orvin
