// The editor's colours, its commands, and how it follows the applied scheme.
#include "controls/colors/scheme_editor.h"

#include <utility>

#include "controls/colors/scheme_generator.h"
#include "controls/colors/scheme_store.h"
#include "controls/dialogs/standard_dialogs.h"
#include "core/files/files.h"
#include "core/system/clipboard.h"
#include "core/text/text.h"
#include "look/applied.h"
#include "look/schemes/slots.h"
#include "look/settings.h"

namespace orvin {
namespace {

/// In percent.
constexpr int brightness_step = 10;

// Marks a row that is a caption and has no colour of its own.
constexpr schemeslot heading = schemeslot::none;

// Captions repeat between the groups, as "Background" does under Title and Standard, so an entry
// is told by its slot. The `seed_` slots at the end stand for whole groups: one colour chosen
// there generates many.
constexpr scheme_entry scheme_entries[] = {
    {"Frame Colors", heading, "Window frame colors"},
    {"Frame", schemeslot::frame, "Frame color"},
    {"Frame 2", schemeslot::frame2, "Frame color 2"},
    {"Title Colors", heading, "Title colors"},
    {"Background", schemeslot::title_background, "Title background color"},
    {"Border", schemeslot::title_border, "Title border color"},
    {"Highlight", schemeslot::title_highlight, "Title highlight color"},
    {"Hover", schemeslot::title_hover, "Title hover color"},
    {"Text", schemeslot::title_text, "Title text color"},
    {"Text Highlight", schemeslot::title_text_highlight, "Title text highlight color"},
    {"Text Disable", schemeslot::title_text_disable, "Title text disable color"},
    {"Disable", schemeslot::title_disable, "Title disable color"},
    {"Disable Border", schemeslot::title_disable_border, "Title disable border color"},
    {"Standard Colors", heading, "Standard colors"},
    {"Background", schemeslot::standard_background, "Standard background color"},
    {"Border", schemeslot::standard_border, "Standard border color"},
    {"Highlight", schemeslot::standard_highlight, "Standard highlight color"},
    {"Hover", schemeslot::standard_hover, "Standard hover color"},
    {"Text", schemeslot::standard_text, "Standard text color"},
    {"Text Highlight", schemeslot::standard_text_highlight, "Standard text highlight color"},
    {"Text Disable", schemeslot::standard_text_disable, "Standard text disable color"},
    {"Disable", schemeslot::standard_disable, "Standard disable color"},
    {"Disable Border", schemeslot::standard_disable_border, "Standard disable border color"},
    {"Special Color Generators", heading, "Color Generators"},
    {"Frame", schemeslot::seed_frame, "Select a single color and generate all Frame colors automatically"},
    {"Title", schemeslot::seed_title, "Select a single color and generate all Title colors automatically"},
    {"Standard", schemeslot::seed_standard, "Select a single color and generate all Standard colors automatically"},
    {"All in one", schemeslot::seed_all_in_one,
     "Select a single color and generate all Frame, Title and Standard colors automatically"},
    {"Dark + Light", schemeslot::seed_dark_light,
     "Select a single color and generate all Frame, Title (darker) and Standard (lighter) colors automatically"},
    {"Light + Dark", schemeslot::seed_light_dark,
     "Select a single color and generate all Frame, Title (lighter) and Standard (darker) colors automatically"},
};

}  // namespace

tbasiccolors::tbasiccolors(control_owner owner) : tbasiccontrol(owner) {
  setborder(0);
}

// Sets the control up as the editor of the applied scheme. `followscheme` is what makes timer()
// save the edits and load the scheme anew after an apply.
void tbasiccolors::buildlist() {
  entries_ = scheme_entries;
  options_.columns = 2;
  options_.followscheme = true;
  load_applied_scheme();
  requestparentlayout();
}

// The colours

void tbasiccolors::show_scheme(std::string scheme) {
  // An unchanged scheme costs no repaint.
  if (scheme == scheme_) return;
  scheme_ = std::move(scheme);
  requestpaint();
}

// Changes the shown scheme only; saving is left to timer(). `force` runs the generator even when
// the slot already has this colour, which matters for a seed whose generated colours were edited
// since.
void tbasiccolors::setentrycolor(schemeslot slot, colorvalue color, bool force) {
  if (color == entrycolor(slot) && !force) return;
  std::string changed_scheme = generate(scheme_, slot, color);
  // Compared before show_scheme() replaces `scheme_`. The whole text is compared because one slot
  // may change several colours. The flag is never lowered here, so an edit without effect does not
  // hide an earlier one that is still unsaved.
  edited_ = edited_ || changed_scheme != scheme_;
  show_scheme(std::move(changed_scheme));
}

// Drops unsaved edits. Noting the apply count here keeps timer() from loading the same scheme
// again. If the scheme cannot be found, the colours shown stay, though name and count have moved
// on.
void tbasiccolors::load_applied_scheme() {
  schemename_ = applied().colorname;
  loaded_apply_ = applycount();
  edited_ = false;
  // The applied entries will not do: their text colours have been corrected for contrast.
  if (const std::optional<look_entries> stored = applyscheme(schemename_)) show_scheme(schemefrominfo(*stored));
}

// Saves the shown colours under `name`. After a failure a following editor returns to the applied
// scheme, so it does not go on showing colours that were never stored; one that does not follow
// keeps them.
void tbasiccolors::write_back(std::string_view name, bool apply) {
  const result<bool> stored = store_scheme(name, scheme_);
  if (stored) {
    if (*stored && apply) applysettings();
    return;
  }
  // The error box ends a drag without a release.
  pressedentry_ = schemeslot::none;
  // Done before the box opens, so the editor behind it already shows the applied scheme.
  if (options_.followscheme) load_applied_scheme();
  showerror(system(), stored.text());
}

void tbasiccolors::timer() {
  // Edits made between two ticks, as in a drag, are stored by one write. This has to come before
  // the reload below, which clears `edited_` and would lose them.
  if (std::exchange(edited_, false) && options_.followscheme) {
    // The edits belong to the scheme they were made in. If another has been applied meanwhile,
    // they are still saved under their own name, but without an apply.
    write_back(schemename_, schemename_ == applied().colorname);
  }
  // Any apply may have brought another scheme, or new colours for this one.
  if (options_.followscheme && loaded_apply_ != applycount()) load_applied_scheme();
}

// Commands

void tbasiccolors::runcommand(std::string_view command, bool apply) {
  using handler = void (*)(tbasiccolors & editor);
  // "?copy.hex" has to stand before "?copy", because the search also accepts each name with ".hex"
  // added and would otherwise stop at the plain copy. For the others the ending makes no
  // difference: "?paste.hex" runs "?paste".
  static constexpr std::pair<std::string_view, handler> commands[] = {
      {"?copy.hex", [](tbasiccolors& editor) { clipsettext(schemecol3(editor.scheme_)); }},
      {"?copy", [](tbasiccolors& editor) { clipsettext(editor.scheme_); }},
      {"?paste", [](tbasiccolors& editor) { editor.paste_over(); }},
      {"?pastenew", [](tbasiccolors& editor) { editor.paste_to_file(); }},
      {"?pasteuse", [](tbasiccolors& editor) { editor.paste_and_use(0); }},
      {"?pasteuse2", [](tbasiccolors& editor) { editor.paste_and_use(brightness_step); }},
      {"?brighten", [](tbasiccolors& editor) { editor.shift_pasted(brightness_step); }},
      {"?darken", [](tbasiccolors& editor) { editor.shift_pasted(-brightness_step); }},
  };
  const call_scope scope(*this);
  const std::string wanted = lowertext(command);
  for (const auto& [name, run] : commands) {
    if (wanted == name || wanted == std::string(name) + ".hex") return run(*this);
  }
  // Whatever matches no command is taken as the name of a scheme to save under, in its original
  // case, as only the copy used for matching was lowered.
  write_back(command, apply);
}

// Reports unreadable text itself, so callers just stop on an empty result. `shift` is a change of
// brightness in percent, 0 for none.
std::optional<std::string> tbasiccolors::clipboard_scheme(int shift) {
  std::optional<std::string> scheme = schemefromtext(clipfetchtext(), shift);
  if (!scheme) showerror(system(), error_text(error::unknown_format));
  return scheme;
}

void tbasiccolors::apply_and_announce() {
  applysettings();
  // Loads at once instead of at the next tick, so listeners to `onlistchange` find the new scheme
  // in place.
  if (options_.followscheme) load_applied_scheme();
  fireevent(options_.onlistchange);
}

void tbasiccolors::paste_over() {
  const question_options replace = {.buttons = {.ok_caption = "Replace"}};
  if (!querymessage(system(), "Replace current color scheme with clipboard color scheme?", replace)) return;
  const std::optional<std::string> pasted = clipboard_scheme(0);
  if (!pasted) return;

  std::string merged = scheme_;
  for (const scheme_entry& entry : entries_) {
    // Merges slot by slot: a colour the pasted scheme lacks keeps its present value, so a partial
    // scheme can be pasted too.
    if (const auto color = find_slot_color(*pasted, entry.slot)) merged = schemesetslot(merged, entry.slot, *color);
  }
  // Marks the change as an edit and leaves the saving to timer(), as for a single colour.
  edited_ = edited_ || merged != scheme_;
  show_scheme(std::move(merged));
}

void tbasiccolors::paste_to_file() {
  // The file is asked for before the clipboard is read. Cancelling here, or unreadable text after
  // it, leaves both file and settings untouched.
  const std::optional<std::string> path = ask_scheme_file(system());
  if (!path) return;
  const std::optional<std::string> pasted = clipboard_scheme(0);
  if (!pasted) return;

  if (const status written = writetextfile(*path, *pasted); !written) {
    showerror(system(), written.text());
  } else if (const std::optional<std::string> name = saved_scheme_name(*path)) {
    syssettings().settext("colorname", *name);
    apply_and_announce();
  }
}

void tbasiccolors::paste_and_use(int shift) {
  const std::optional<std::string> pasted = clipboard_scheme(shift);
  if (!pasted) return;
  // The same name serves twice: as the value of "colorname" it selects the scheme, and as a key it
  // holds the scheme's text. No file is written.
  syssettings().settext("colorname", pasted_scheme_name);
  syssettings().settext(pasted_scheme_name, *pasted);
  apply_and_announce();
}

// Works on the stored pasted scheme, not on the colours shown, and stores the result in its place,
// so repeated steps add up. "colorname" is left alone, and without a readable pasted scheme
// nothing happens.
void tbasiccolors::shift_pasted(int shift) {
  const std::optional<std::string> shifted = schemefromtext(syssettings().gettext(pasted_scheme_name), shift);
  if (!shifted) return;
  syssettings().settext(pasted_scheme_name, *shifted);
  apply_and_announce();
}

}  // namespace orvin
