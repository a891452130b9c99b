// What the navigator's links and lists do.
#include "controls/navigator/nav_commands.h"

#include <algorithm>
#include <array>

#include "controls/dialogs/file_dialogs.h"
#include "controls/dialogs/standard_dialogs.h"
#include "controls/edit.h"
#include "controls/navigator/nav.h"
#include "controls/navigator/shown_names.h"
#include "core/containers/tables.h"
#include "core/files/files.h"
#include "core/files/paths.h"
#include "core/system/shell.h"
#include "core/text/number_text.h"
#include "core/text/text.h"
#include "look/applied.h"
#include "look/places/places.h"
#include "platform/display/clipboard.h"
#include "windowing/bars/menu.h"
#include "windowing/bars/toolbar.h"
#include "windowing/system.h"

namespace orvin {
namespace {

/// The shell would run or open anything else that had taken the folder's name.
void show_in_file_browser(std::string_view folder) {
  if (isrealpath(folder) && folderexists(folder)) shellopen(absolute_path(folder));
}

/// Paths are UTF-8 already, and do not pass through display text.
void copy_paths(tbasicsystem& system, std::string_view paths) {
  if (!platform::set_clipboard_text(paths)) showerror(system, error_text(error::task_failed));
}

/// Whether a pick came from moving through a list by key.
bool only_moves_selection(const input_state& input) {
  const key_code key = input.currentkey;
  // No key means a pick by pointer. Enter and Space are deliberate picks; any other key, such as
  // an arrow, only moves.
  return key != key_code::none && key != key_code::enter && key != key_code::space;
}

// Moving by key never opens a folder. Enter and a double click do in any case, while a single
// click or Space does so only when the double-click setting is off.
bool opens_folder(const input_state& input) {
  if (only_moves_selection(input)) return false;
  return input.currentkey == key_code::enter || input.doubleclick || !applied().doubleclicks;
}

}  // namespace

bool tbasicnav::runcommand(std::string_view command) {
  struct nav_command {
    std::string_view name;
    void (*run)(tbasicnav& nav);
  };
  // The table stands inside the member function so that its lambdas may call private methods.
  // Without captures they convert to plain function pointers, which keeps the table constant.
  static constexpr auto commands = std::to_array<nav_command>({
      {nav_commands::home, [](tbasicnav& nav) { nav.request_folder({}); }},
      {nav_commands::refresh, [](tbasicnav& nav) { nav.relist(); }},
      {nav_commands::common_folder, [](tbasicnav& nav) { nav.go_to_common_folder(); }},
      {nav_commands::previous, [](tbasicnav& nav) { nav.back(); }},
      {nav_commands::next, [](tbasicnav& nav) { nav.forward(); }},
      {nav_commands::up, [](tbasicnav& nav) { nav.go_up(); }},
      {nav_commands::favourites, [](tbasicnav& nav) { nav.showfavourites(); }},
      {nav_commands::add_favourite, [](tbasicnav& nav) { nav.add_to_favourites(); }},
      {nav_commands::edit_favourites, [](tbasicnav& nav) { nav.edit_favourites(); }},
      {nav_commands::show_folder, [](tbasicnav& nav) { show_in_file_browser(nav.selection_folder()); }},
      {nav_commands::explore, [](tbasicnav& nav) { show_in_file_browser(nav.current_folder()); }},
      {nav_commands::copy, [](tbasicnav& nav) { copy_paths(nav.system(), nav.selection()); }},
      {nav_commands::copy_all, [](tbasicnav& nav) { copy_paths(nav.system(), nav.listing_.file_paths()); }},
      {nav_commands::new_folder, [](tbasicnav& nav) { nav.make_folder(); }},
      {nav_commands::folder_image, [](tbasicnav& nav) { nav.change_folder_image(); }},
      {nav_commands::open_prompt, [](tbasicnav& nav) { nav.confirm_open(); }},
      {nav_commands::save_prompt, [](tbasicnav& nav) { nav.confirm_save(); }},
      {nav_commands::preview, [](tbasicnav& nav) { nav.previewon_ = !nav.previewon_; }},
      {nav_commands::show_menu, [](tbasicnav& nav) { nav.show_list_menu(); }},
  });

  // Tested before the table because the number is part of the text: "nav.sort.3" has no row there,
  // and passes 3 to `setsort`, which clamps it.
  if (starts_with_nocase(command, nav_commands::sort_prefix)) {
    setsort(parseint(command.substr(nav_commands::sort_prefix.size())));
    return true;
  }
  const nav_command* found = find_row(commands, &nav_command::name, command);
  if (found == nullptr) return false;
  guarded([&] { found->run(*this); });
  // True means that the name is known, not that anything happened: "nav.prev" with no earlier
  // entry does nothing and still gives true.
  return true;
}

// Toolbars

bool tbasicnav::toolbarcommand(tbasictoolbar& toolbar) {
  return runcommand(toolbar.report().reportcommand);
}

bool tbasicnav::refreshtoolbar(tbasictoolbar& toolbar) {
  const bool in_folder = !current_folder().empty();
  // A list evaluates every call, in order. Joined by `||`, the first change would keep the later
  // links from being updated.
  const std::initializer_list<bool> changes = {
      toolbar.setenabled(nav_commands::add_favourite, !favourite_candidate().empty()),
      toolbar.setenabled(nav_commands::previous, canback()),
      toolbar.setenabled(nav_commands::next, canforward()),
      toolbar.setenabled(nav_commands::home, in_folder),
      toolbar.setenabled(nav_commands::up, in_folder),
      toolbar.setenabled(nav_commands::new_folder, in_folder),
      toolbar.setenabled(nav_commands::explore, in_folder),
      toolbar.setvisible(nav_commands::preview, options_.previewavailable),
      toolbar.setdown(nav_commands::preview, preview_wanted()),
      toolbar.setenabled(nav_commands::common_folder, !options_.commonfolder.empty()),
      toolbar.setenabled(nav_commands::open_prompt, names_a_file()),
      toolbar.setenabled(nav_commands::save_prompt, names_a_file()),
  };
  return std::ranges::any_of(changes, std::identity());
}

// Picks

void tbasicnav::pick_favourite() {
  // Moving through the favourites by key selects without going there, but still counts as a pick
  // for `onpick`.
  if (!only_moves_selection(system().input())) request_folder(selected_favourite());
  finish_pick();
}

void tbasicnav::pick_item() {
  const std::optional<file_item> item = selected_item();
  if (!item) return;
  const input_state& input = system().input();
  // Decided by whether the item leads to a folder, not by its kind. If the input does not open it,
  // the item is just selected, and the steps below still run.
  if (const std::optional<std::string> target = listing_.folder_of(*item)) {
    if (opens_folder(input)) request_folder(*target);
  } else if (item->kind == file_item_kind::file && shows().names_file) {
    // `offer` remembers the exact name while the field gets its display text, so the selection
    // names this file until the user types.
    parts_.nameedit->settext(name_.offer(item->name, formats_));
    // In the list every Enter is a pick; in the field the next one ends the dialog.
    if (input.currentkey == key_code::enter) parts_.nameedit->setfocus();
  }
  // A folder opened above is only requested, so `folder_` is still the one listed. Its scroll
  // position and row are stored for a later return to it.
  recordhistory(list_values());
  finish_pick();
}

/// The list picks on Enter only what is pointed at. With the pointer elsewhere, a selected folder is still meant: not
/// the name in the field, nor the folder shown. Only an Enter that opens no folder is the dialog's.
bool tbasicnav::enter_selected_folder(const input_state& input) {
  if (input.currentkey != key_code::enter || !shows().lists_folders || parts_.filelist->hover()) return false;
  const std::optional<file_item> item = selected_item();
  if (!item || item->kind != file_item_kind::folder) return false;
  system().keep_dialog_open();
  // The key is still Enter, so `opens_folder` agrees whatever the double-click setting says.
  pick_item();
  return true;
}

// Ends toolbar clicks as well as list picks. Both due times are cleared before `onpick` runs, so
// neither the state nor the preview keeps a wait from before the pick.
void tbasicnav::finish_pick() {
  statedue_ = 0;
  previewdue_ = 0;
  fireevent(options_.onpick);
}

// Folders

void tbasicnav::go_to_common_folder() {
  if (!options_.commonfolder.empty()) request_folder(options_.commonfolder);
}

void tbasicnav::go_up() {
  const std::string from = current_folder();
  // The folder ends with a slash, which has to go before its parent can be found: "/a/b/" becomes
  // "/a/b", whose folder is "/a/". Home has no parent, so nothing is requested there.
  if (!from.empty()) request_folder(pathfolder(from.substr(0, from.size() - 1)));
}

void tbasicnav::make_folder() {
  if (const std::optional<std::string> made = newfolder(system(), current_folder())) gofolder(*made);
}

void tbasicnav::change_folder_image() {
  const std::string target = selection_folder();
  // The drive is tested first, so no image dialog opens for a drive that is absent. The folder is
  // read again only after a change.
  if (drivepresent(target) && changefolderimage(system(), target)) relist();
}

// Favourites

void tbasicnav::showfavourites() {
  if (const std::optional<std::string> chosen = favourites(system(), current_folder())) gofolder(*chosen);
}

void tbasicnav::add_to_favourites() {
  const std::string candidate = favourite_candidate();
  // Without a favourites list or a folder to add, the command does nothing and shows no error.
  if (parts_.favlist != nullptr && !candidate.empty()) report_favourites(favourites_.addfavourite(candidate));
}

void tbasicnav::edit_favourites() {
  if (parts_.favlist == nullptr) return;
  // The stored list is read again before editing, so the text starts from its present state. If
  // that fails, the method ends here, and a list that could not be read is not replaced by an
  // edited one.
  const status loaded = favourites_.loadfavourites();
  report_favourites(loaded);
  if (!loaded) return;

  const std::optional<std::string> edited =
      edittext(system(), favourites_.editable_text(),
               {.wrapstyle = wrap_mode::none,
                .caption = "Edit Favourites List",
                .hint = "Type one complete folder name per line including the trailing slash - e.g. /usr/share/"});
  // A cancelled edit gives no text and stores nothing, while a text that was emptied is still
  // stored.
  if (edited) report_favourites(favourites_.store_edited_text(*edited));
}

void tbasicnav::report_favourites(status outcome) {
  // The list is updated on failure too, and before the error shows, so it matches the favourites
  // while the message is up.
  update_favlist();
  if (!outcome) showerror(system(), outcome.text());
}

// Ending the dialog

bool tbasicnav::names_a_file() const {
  // The mode is tested first because `file_name` reads the name field, which other modes lack.
  // Home is ruled out by its empty folder, as no file can be named there.
  return shows().names_file && !folder_.empty() && !file_name().empty();
}

void tbasicnav::confirm_open() {
  if (!names_a_file()) return;
  // A missing file leaves the dialog open, so the name can be corrected.
  if (const std::string path = selection(); !fileexists(path)) {
    showerror(system(), "File not found " + quoted_file_name(path));
    return;
  }
  end_dialog("open");
}

void tbasicnav::confirm_save() {
  if (!names_a_file()) return;
  // The path tested already carries the format's extension: a typed "photo" with the format "png"
  // asks about "photo.png". If the user declines, the dialog stays open with its name.
  if (const std::string path = selection(); fileexists(path)) {
    const std::string question = "Replace existing file " + quoted_file_name(path) + " ?";
    if (!querymessage(system(), question, {.buttons = {.ok_caption = "Replace"}})) return;
  }
  end_dialog("save");
}

void tbasicnav::end_dialog(std::string_view command) {
  tbasiccontrol* dialog = system().topdialog();
  if (dialog == nullptr) return;
  // The report is filled before the dialog is hidden, so that whoever reacts to the hiding finds
  // the result complete.
  dialog->report() = {.reportvalue = dialog_accepted, .reportcommand = std::string(command)};
  dialog->setvisible(false);
}

}  // namespace orvin
