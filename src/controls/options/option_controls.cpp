/*
 * Builds the controls of the options pages and carries the user's changes from them into the
 * settings. A builder creates a control, fills it and then ties its event to an optionchanged
 * overload. That overload writes to syssettings() and ends in request_apply, which marks the
 * settings as changed and asks for a refresh. Fonts and cursors have handlers of their own, since
 * a second click on their custom entry opens a dialog first.
 */
#include "controls/options/option_controls.h"

#include <optional>
#include <string>

#include "controls/dialogs/file_dialogs.h"
#include "controls/values/tick.h"
#include "core/text/text.h"
#include "look/applied.h"
#include "look/cursors.h"
#include "look/settings.h"
#include "windowing/bars/menu.h"
#include "windowing/bars/popups.h"
#include "windowing/system.h"

namespace orvin {
namespace {

void request_apply(const tbasiccontrol& sender) {
  setsettingschanged(true);
  sender.system().request_options_refresh();
}

// The type of the control selects the optionchanged overload at compile time. The handler holds a
// reference, so the control must outlive its own events. It is installed last, after the builder
// has filled the control.
template <class control_type>
control_type& bind_option(control_type& control, std::string_view key, std::string_view colorname) {
  control.setsettingskey(key);
  control.style().colorname = colorname;
  control.setfollowsettings(true);
  control.events().onchange = [&control] { optionchanged(control); };
  return control;
}

const std::string& chosen_name(const tbasicsel& choice) {
  return choice.itemname(choice.storedindex());
}

// One choice shared by all callers for the whole run, created empty on first use.
file_choice& last_cursor_file() {
  static file_choice choice;
  return choice;
}

std::optional<std::string> ask_cursor_file(tbasicsystem& system) {
  const file_choice last = last_cursor_file();
  const file_choice chosen = opencursor(system, last.path.value_or(""), last.formatindex, {}, cursor_formats::extended);
  // A cancelled dialog leaves the remembered file as it was.
  if (chosen.path) last_cursor_file() = chosen;
  return chosen.path;
}

}  // namespace

tbasicint& newoptionint(tbasiccontrol& page, const int_option& option) {
  tbasicint& number = addintkey(page, option.caption, option.hint, option.range, option.colorname, option.key);
  return bind_option(number, option.key, option.colorname);
}

tbasicset& newoptionset(tbasiccontrol& page, const set_option& option) {
  tbasicset& switches = addset(page, option.caption);
  switches.setcolumns(option.columns);
  for (int index = 0; const option_switch& each : option.switches) {
    // The key doubles as the item's name, because optionchanged reads the setting's key back
    // through itemname.
    switches.setitem(index++, {.caption = each.caption, .name = each.key, .hint = each.hint, .key = each.key});
  }
  // The set has no key of its own; its items carry theirs.
  return bind_option(switches, {}, option.colorname);
}

tbasicsel& newoptionsel(tbasiccontrol& page, const sel_option& option) {
  tbasicsel& choice = addselitems(page, option.caption, option.hint, 0, textordefault(option.applied_key, option.key));
  choice.setcolumns(option.columns);
  for (const option_choice& each : option.choices) choice.additem(each.caption, each.name, each.hint);
  choice.reload();
  return bind_option(choice, option.key, option.colorname);
}

tbasicmenu& new_option_list(tbasiccontrol& page, std::string_view key, std::string_view hint, int visiblerows) {
  tbasicmenu& list = addmenu(page, hint, {}, visiblerows, key);
  list.setsettingskey(key);
  // The command of the picked row is what gets stored, so rows need the setting's values as their
  // commands.
  list.options().onpick = [](const tbasicmenu& sender) { optionchanged(sender); };
  return list;
}

void optionchanged(const tbasicmenu& list) {
  syssettings().settext(list.settingskey(), list.report().reportcommand);
  request_apply(list);
}

void optionchanged(const tbasictick& box) {
  syssettings().setbool(box.settingskey(), box.ticked());
  request_apply(box);
}

void optionchanged(const tbasicint& number) {
  // Two controls may share a key. The one that merely caught up must not undo what the other has stored since.
  if (number.value() == getsettingint(number.settingskey())) return;
  syssettings().setint(number.settingskey(), number.value());
  request_apply(number);
}

void optionchanged(const tbasicset& switches) {
  // The first empty caption ends the loop, so a switch without a caption would cut off those after
  // it. All switches are stored, not just the changed one.
  for (int index = 0; !switches.itemcaption(index).empty(); ++index) {
    syssettings().setbool(switches.itemname(index), switches.ticked(index));
  }
  request_apply(switches);
}

void optionchanged(const tbasicsel& choice) {
  syssettings().settext(choice.settingskey(), chosen_name(choice));
  request_apply(choice);
}

// "*" is stored as the font's name, and the font it stands for under the key plus ".c", such as
// "fontname.c". The first click on "*" stops here; a later one asks for the font, and cancelling
// stores nothing.
void optionpicked(const tbasicsel& fonts) {
  if (chosen_name(fonts) == "*") {
    if (!fonts.pickedagain()) return;
    const std::string custom_key = fonts.settingskey() + ".c";
    const std::optional<std::string> font = selectfont(fonts.system(), syssettings().gettext(custom_key));
    if (!font) return;
    syssettings().settext(custom_key, *font);
  }
  optionchanged(fonts);
}

// A name other than the one in use is applied at once. The same name does nothing, unless it is
// "custom" and the user has just clicked it.
void cursor_option_changed(const tbasicsel& cursors) {
  tbasicsystem& system = cursors.system();
  const std::string name = chosen_name(cursors);
  if (!sametextnocase(name, cursorinuse())) {
    choosecursorset(name);
  } else if (name == "custom" && cursors.focused() && system.input().releasing()) {
    choosecursorset("custom.prompt", [&system] { return ask_cursor_file(system); });
  } else {
    // Nothing has changed, so no refresh is requested.
    return;
  }
  request_apply(cursors);
}

void forget_cursor_file() {
  last_cursor_file() = {};
}

}  // namespace orvin
