/*
 * Holds the text of a one-line field, its single undo step and its reaction to keys and clicks.
 * Input enters through action, which passes keys to type and releases to click. Changes of the
 * text end in settext, which trims it, asks for a repaint and fires ontextchange. Since settext
 * records no undo step, an edit that should be undoable calls beginedit or snapshot before it.
 */
#include "controls/edit.h"

#include <utility>

#include "controls/dialogs/standard_dialogs.h"
#include "core/system/main_loop.h"
#include "core/text/text.h"

namespace orvin {
namespace {

constexpr int first_height = 20;

/// For how long the caret stays without blinking after an edit or a press.
constexpr int solid_caret_time = 750;

}  // namespace

tbasicedit::tbasicedit(control_owner owner, std::string_view prompt) : tbasiccontrol(owner), prompt_(prompt) {
  sethasmenu(true);
  setheight(first_height);
}

void tbasicedit::settext(std::string_view text) {
  std::string line = firstfilledline(text);
  // Positions count from 1. With a maxlength of 5, "hello world" becomes "hello".
  if (options_.maxlength > 0) line = copytext(line, 1, options_.maxlength);
  // An unchanged text ends here without an event, so a handler of ontextchange that sets the same
  // text again does not call itself forever.
  if (!changetext(text_, line)) return;
  keep_caret_solid();
  requestpaint();
  fireevent(options_.ontextchange);
}

void tbasicedit::seticon(icon_id icon) {
  if (changeint(icon_, icon)) requestpaint();
}

void tbasicedit::setbuttonicon(icon_id icon) {
  if (changeint(buttonicon_, icon)) requestpaint();
}

void tbasicedit::makepicker() {
  options_.transforms = false;
  options_.clickanywhere = true;
  options_.readonly = true;
  // In a password field without onclick, a click on the button would toggle the password instead
  // of asking for the list.
  options_.password = false;
  options_.hasbutton = true;
  options_.buttonhint = "Show list";
  sethasmenu(false);
  setbuttonicon(icon_id::arrow_down);
  // setbuttonicon repaints just when the icon differs, but the options set above change the look
  // as well.
  requestpaint();
}

// Undo

void tbasicedit::snapshot() {
  // There is one slot, so this overwrites the step before it.
  undotext_ = text_;
  canundo_ = true;
}

// Takes a snapshot only when the kind changes, and must run before the text does. Typing "abc"
// after "x" stores "x" once; a Backspace then stores "xabc", and that is what undo brings back.
void tbasicedit::beginedit(edit_kind kind) {
  if (changeint(undokind_, kind)) snapshot();
}

void tbasicedit::undo() {
  if (!canundo()) return;
  // Forgetting the kind makes the next edit take a fresh snapshot, even if it is of the same kind
  // as the one undone.
  undokind_ = edit_kind::none;
  // The two texts trade places: with "ab" shown and "a" stored, "a" is shown and "ab" stored.
  // canundo_ stays set, so the next undo swaps them back.
  settext(std::exchange(undotext_, text_));
}

/// The kind stays, so that edits of that kind go on in the group that was begun, without a step of their own.
void tbasicedit::clearundo() {
  undotext_.clear();
  canundo_ = false;
}

// No snapshot is taken, so unlike the erase and clear commands this cannot be undone.
void tbasicedit::flush() {
  clearundo();
  settext({});
}

// Passwords

bool tbasicedit::canclearpass() const {
  // An empty field still counts while it has an undo step, because undo could bring the old
  // password back.
  return !options_.readonly && options_.password && (!text_.empty() || canundo_);
}

void tbasicedit::clearpass() {
  const call_scope scope(*this);
  // The question comes up only if there is something to clear.
  if (canclearpass() && ask(system(), "Clear password?")) flush();
}

// Repaints and fires the event even when the state is the same as before.
void tbasicedit::showpassword(bool shown) {
  passwordshown_ = shown;
  requestpaint();
  fireevent(options_.onpasswordtoggle);
}

// Input

bool tbasicedit::action(const input_state& input) {
  // A key is reported as handled even if the field is disabled or read-only and types nothing.
  const bool has_key = input.currentkey != key_code::none;
  if (has_key && enabled() && !options_.readonly) type(input.currentkey);

  if (input.buttondown || input.releasing()) keep_caret_solid();
  // The press gave the field the focus, unless a control around it is disabled.
  if (input.releasing() && enabled() && focused()) click(downpoint());
  if (input.moving && !input.buttondown) setdynamichint(hint_at(movepoint()));
  checkstate();

  const bool opens_menu = ismenuclick();
  if (opens_menu) showmenu();
  // The caller's handler runs last, after the key, the click and the menu have had their effect.
  fireevent(events().onaction, input);
  return has_key || opens_menu;
}

void tbasicedit::type(key_code key) {
  // Tab gets its character here and does not go through key_character.
  if (const std::optional<char> character = key == key_code::tab ? '\t' : key_character(key)) {
    beginedit(edit_kind::typing);
    settext(text_ + *character);
  } else if ((key == key_code::backspace || key == key_code::del) && !text_.empty()) {
    beginedit(edit_kind::deleting);
    settext(text_.substr(0, text_.size() - 1));
  }
}

// The button comes first, then the left icon if it has a handler, then clickanywhere. A left icon
// without a handler therefore counts as part of the rest of the field. A password field toggles
// its display only while onclick is unset.
void tbasicedit::click(point where) {
  const geometry parts = measure();
  if (parts.buttonrect.contains(where)) {
    if (options_.password && !options_.onclick) {
      showpassword(!passwordshown_);
    } else {
      fireevent(options_.onclick);
    }
  } else if (parts.iconrect.contains(where) && options_.oniconclick) {
    fireevent(options_.oniconclick);
  } else if (options_.clickanywhere) {
    fireevent(options_.onclick);
  }
}

std::string tbasicedit::hint_at(point where) const {
  const geometry parts = measure();
  if (parts.iconrect.contains(where)) return options_.iconhint;
  return textif(options_.buttonhint, parts.buttonrect.contains(where));
}

void tbasicedit::keep_caret_solid() {
  // Each edit or press moves the end forward: at clock 10000 it becomes 10750.
  solidcaretdue_ = msclock() + solid_caret_time;
}

tbasicedit& addedit(tbasiccontrol& parent, std::string_view prompt, std::string_view hint, bool own_line) {
  auto& field = parent.add<tbasicedit>(prompt);
  field.sethint(hint);
  field.placement().optionflag = own_line;
  return field;
}

}  // namespace orvin
