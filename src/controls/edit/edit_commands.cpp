// The edit field's commands, with their menu and their keys.
#include <algorithm>
#include <array>
#include <optional>

#include "controls/dialogs/standard_dialogs.h"
#include "controls/edit.h"
#include "controls/edit_field_commands.h"
#include "core/containers/tables.h"
#include "core/status.h"
#include "core/system/clipboard.h"
#include "core/text/text.h"
#include "windowing/menu_list.h"
#include "windowing/panels/tick_icons.h"

namespace orvin {

/// What the commands do to a field, and when they may.
class edit_commands {
public:
  using field = tbasicedit;
  using kind = field::edit_kind;

  // Looks at the option alone. Whether the control is enabled is tested in runcommand.
  static bool is_writable(const field& edit) { return !edit.options_.readonly; }
  static bool can_change(const field& edit) { return is_writable(edit) && !edit.text_.empty(); }
  // Asks the clipboard at the moment of the call, so the answer can differ between the opening of
  // the menu and the pick.
  static bool can_paste(const field& edit) { return is_writable(edit) && cliphastext(); }
  static bool can_undo(const field& edit) { return edit.canundo(); }
  static bool can_clear_password(const field& edit) { return edit.canclearpass(); }
  // Cutting also puts the text on the clipboard, so it is bound by the rule for copying: a masked
  // password can be neither cut nor copied.
  static bool can_cut(const field& edit) { return is_writable(edit) && can_copy(edit); }

  /// What the field hides must not leave it.
  static bool can_copy(const field& edit) {
    return !edit.text_.empty() && (!edit.options_.password || edit.passwordshown_);
  }

  static void undo(field& edit) { edit.undo(); }
  static void flush(field& edit) { edit.flush(); }
  static void clear_password(field& edit) { edit.clearpass(); }
  static void toggle_password(field& edit) { edit.showpassword(!edit.passwordshown_); }
  static void show_password(field& edit) { edit.showpassword(true); }
  static void hide_password(field& edit) { edit.showpassword(false); }
  static void copy(field& edit) { checked(edit, clipsettext(edit.text_)); }

  static void cut(field& edit) {
    // The text goes only after the clipboard has taken it; otherwise a failed cut would lose it.
    if (checked(edit, clipsettext(edit.text_))) erase(edit);
  }

  // Joins a run of deletions. After a Backspace has turned "abc" into "ab", erasing and one undo
  // give "abc" again.
  static void erase(field& edit) {
    edit.beginedit(kind::deleting);
    edit.settext({});
  }

  // Takes a step of its own whatever came before: after the same Backspace, undo gives "ab". The
  // kind of the group is left alone, so if "abc" was typed, cleared and followed by a typed "d",
  // undo still leads to "abc".
  static void clear(field& edit) {
    edit.snapshot();
    edit.settext({});
  }

  // Replaces the whole text, as a step of its own. settext then keeps one line of what was pasted
  // and applies maxlength.
  static void paste(field& edit) {
    const std::optional<std::string> pasted = clipgettext();
    if (!checked(edit, pasted.has_value())) return;
    edit.snapshot();
    edit.settext(*pasted);
  }

  // Counts as typing: "ab" typed and "cd" pasted after it vanish in one undo. An empty clipboard
  // text returns early, before it could begin a group. The joined text passes through settext, so
  // "ab" and a pasted "cd" with further lines give "abcd".
  static void paste_after(field& edit) {
    const std::optional<std::string> pasted = clipgettext();
    if (!checked(edit, pasted.has_value()) || pasted->empty()) return;
    edit.beginedit(kind::typing);
    edit.settext(edit.text_ + *pasted);
  }

  // The rewriting function is a template argument, so that each use is a plain function that fits
  // the run pointer of a command. All rewrites share one kind: "Ab c" made upper case and then
  // stripped of spaces is "ABC", and a single undo gives "Ab c".
  template <std::string (*rewrite)(std::string_view)>
  static void transform(field& edit) {
    edit.beginedit(kind::transform);
    edit.settext(rewrite(edit.text_));
  }

private:
  /// Tells the user when the clipboard did not do as asked.
  static bool checked(const field& edit, bool worked) {
    // Hands the outcome back, so that callers can report and test it in one expression. The error
    // box is modal and returns before the command goes on.
    if (!worked) showerror(edit.system(), error_text(error::task_failed));
    return worked;
  }
};

namespace {

using does = edit_commands;
namespace named = edit_field_commands;

// This and the next two fix the characters to remove, which leaves the one-argument signature that
// transform needs.
std::string without_spaces(std::string_view text) {
  return withoutchar(text, ' ');
}

std::string without_tabs(std::string_view text) {
  return withoutchar(text, '\t');
}

// Takes out the two signs and not what stands between them: "<b>hi</b>" becomes "bhi/b".
std::string without_brackets(std::string_view text) {
  return withoutchar(withoutchar(text, '<'), '>');
}

// The functions are called through runcommand, which asks allowed before run. A command without a
// key can be reached by name only.
struct command {
  std::string_view name;
  bool (*allowed)(const tbasicedit& edit);
  void (*run)(tbasicedit& edit);
  key_code key = key_code::none;
};

// Menu picks, keys and runcommand all draw on this table. Rows are looked up by name or key, so
// both have to stay unique, apart from the rows without a key. Erase, flush, show_password and
// hide_password have no menu item and are there for callers of runcommand.
constexpr auto commands = std::to_array<command>({
    {named::undo, does::can_undo, does::undo, ctrl_key('U')},
    {named::cut, does::can_cut, does::cut, ctrl_key('T')},
    {named::copy, does::can_copy, does::copy, ctrl_key('C')},
    {named::paste, does::can_paste, does::paste, ctrl_key('P')},
    {named::paste_after, does::can_paste, does::paste_after},
    {named::clear, does::can_change, does::clear, ctrl_key('D')},
    {named::erase, does::can_change, does::erase},
    {named::flush, does::is_writable, does::flush},
    {named::clear_password, does::can_clear_password, does::clear_password},
    {named::toggle_password, does::is_writable, does::toggle_password},
    {named::show_password, does::is_writable, does::show_password},
    {named::hide_password, does::is_writable, does::hide_password},
    {named::upper_case, does::can_change, does::transform<uppertext>, ctrl_key('R')},
    {named::lower_case, does::can_change, does::transform<lowertext>, ctrl_key('L')},
    {named::name_case, does::can_change, does::transform<namecase>, ctrl_key('N')},
    {named::remove_brackets, does::can_change, does::transform<without_brackets>},
    {named::remove_spaces, does::can_change, does::transform<without_spaces>},
    {named::remove_tabs, does::can_change, does::transform<without_tabs>},
    {named::remove_binary, does::can_change, does::transform<withoutcontrolchars>},
});

/// Which fields have a menu item.
enum class offered { always, writable, writable_plain, password, transforms };

// `where` decides whether the item appears at all; whether it can be picked is up to the command's
// own test.
struct menu_entry {
  offered where;
  menu_row row;  ///< its key is that of its command
};

// The items appear in this order. Each row must name a command of the table above, because
// fillmenu uses the row it finds without testing for null.
constexpr auto menu_entries = std::to_array<menu_entry>({
    {offered::writable, {"Undo", icon_id::undo, named::undo, "Undo last changes"}},
    {offered::writable, {"Cut", icon_id::cut, named::cut, "Cut text to clipboard"}},
    {offered::always, {"Copy", icon_id::copy, named::copy, "Copy text to clipboard"}},
    {offered::writable, {"Paste", icon_id::paste, named::paste, "Paste text from clipboard"}},
    {offered::writable,
     {"Paste After", icon_id::paste, named::paste_after, "Paste text from clipboard after current text"}},
    {offered::writable_plain, {"Delete All", icon_id::close, named::clear, "Clear all text"}},
    {offered::password,
     {.caption = "Show Password",
      .command = named::toggle_password,
      .help = "Ticked: Show password characters",
      .starts_group = true}},
    {offered::password, {"Clear Password", icon_id::close, named::clear_password, "Remove password and clear undo"}},
    {offered::transforms,
     {.caption = "Upper Case",
      .icon = icon_id::upper_case,
      .command = named::upper_case,
      .help = "Make text upper case - ABCD",
      .starts_group = true}},
    {offered::transforms, {"Lower Case", icon_id::lower_case, named::lower_case, "Make text lower case - abcd"}},
    {offered::transforms, {"Name Case", icon_id::name_case, named::name_case, "Make text name case - Abcd"}},
    {offered::transforms,
     {"Remove html brackets", icon_id::new_document, named::remove_brackets,
      R"(Remove html brackets "<" and ">" from text)"}},
    {offered::transforms, {"Remove Spaces", icon_id::new_document, named::remove_spaces, "Remove spaces from text"}},
    {offered::transforms, {"Remove Tabs", icon_id::new_document, named::remove_tabs, "Remove tabs from text"}},
    {offered::transforms,
     {"Remove Binary", icon_id::new_document, named::remove_binary,
      "Remove binary characters (ASCII #0..#31) from text"}},
});

bool is_offered(offered where, const edit_options& options) {
  switch (where) {
    case offered::writable: return !options.readonly;
    // A password field has Clear Password in place of Delete All.
    case offered::writable_plain: return !options.readonly && !options.password;
    case offered::password: return options.password;
    // Both conditions count: makepicker, for one, turns transforms off and readonly on.
    case offered::transforms: return !options.readonly && options.transforms;
    case offered::always: break;
  }
  // Reached for `always`, whose case leaves the switch.
  return true;
}

}  // namespace

// False means that the name is unknown. A known command that may not run now still gives true, so
// the caller does not look for it elsewhere.
bool tbasicedit::runcommand(std::string_view name) {
  const command* found = find_row(commands, &command::name, name);
  if (found == nullptr) return false;
  const call_scope scope(*this);
  // The test is made again here although the menu made it too: the text or the clipboard may have
  // changed since, and keys and direct callers never passed through the menu.
  if (enabled() && found->allowed(*this)) found->run(*this);
  return true;
}

bool tbasicedit::menucommand(std::string_view /*menu_name*/, const command_report& pick) {
  return runcommand(pick.reportcommand);
}

bool tbasicedit::shortcut(const input_state& input) {
  // The first test keeps ordinary keys, and none, away from the search; key_code::none would
  // otherwise match the first command without a key.
  const command* found =
      isshortcutkey(input.currentkey) ? find_row(commands, &command::key, input.currentkey) : nullptr;
  // Delete All is kept from password fields here as it is in the menu, and its key is left
  // unhandled. Calling the command by name is not affected.
  if (found == nullptr || (found->name == named::clear && options_.password)) return false;
  // Goes through the virtual menucommand and not straight to runcommand, so a derived field that
  // overrides it sees keys and menu picks alike.
  return menucommand({}, {.reportvalue = default_menu_value, .reportcommand = std::string(found->name)});
}

void tbasicedit::fillmenu(menu_request& menu) {
  menu.key = "edit.1";
  for (const menu_entry& entry : menu_entries) {
    if (!is_offered(entry.where, options_)) continue;
    const command& its = *find_row(commands, &command::name, entry.row.command);
    const bool is_tick = entry.row.command == named::toggle_password;
    // A copy, because the table is constant and its rows carry no keys. Taking the key from the
    // command keeps the menu in step with what shortcut obeys.
    menu_row row = entry.row;
    row.key = its.key;
    // Only the password item gets an icon worked out here, a tick that follows passwordshown_. For
    // the others the command's test decides whether they are enabled, as things stand when the
    // menu is filled.
    menulistaddrow(menu.list, row,
                   {.enabled = is_tick || its.allowed(*this),
                    .icon = is_tick ? std::optional(menutickicon(passwordshown_)) : std::nullopt});
  }
}

}  // namespace orvin
