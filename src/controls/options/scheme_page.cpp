/*
 * Shows the list of schemes beside their editor and carries out the commands for both. Toolbar
 * links and menu picks meet in run, which handles the list and file commands itself and passes the
 * others on to the editor. The list is filled at the start and again after a save, a refresh or a
 * change reported by the editor. The dialog's timer drives refreshoptions, which matches the
 * editor column and the links to the applied scheme and the clipboard.
 */
#include "controls/options/scheme_page.h"

#include <optional>
#include <string>
#include <utility>

#include "controls/colors/scheme_editor.h"
#include "controls/colors/scheme_store.h"
#include "controls/dialogs/standard_dialogs.h"
#include "controls/options/option_controls.h"
#include "controls/options/style_lists.h"
#include "core/files/files.h"
#include "core/system/clipboard.h"
#include "core/system/main_loop.h"
#include "core/system/shell.h"
#include "core/text/text.h"
#include "look/applied.h"
#include "windowing/bars/menu.h"
#include "windowing/bars/popups.h"
#include "windowing/bars/toolbar.h"
#include "windowing/panels/layout/columns.h"
#include "windowing/panels/scroll.h"

namespace orvin {
namespace {

constexpr int list_column = 0;
constexpr int editor_column_index = 1;
constexpr int half_width = 50;
constexpr int list_rows = 8;
// Both intervals are in milliseconds, since they are added to msclock().
constexpr int column_check_interval = 100;
constexpr int link_check_interval = 500;

// The page itself does not scroll; the editor's column does, and that is the position the dialog
// remembers.
tbasicscroll& add_color_page(tbasicscroll& dialog) {
  return dialog.addpage({.name = scheme_page::name,
                         .topcaption = "Color",
                         .hint = "Color Schemes",
                         .icon = icon_id::color,
                         .noscroll = true});
}

// Built afresh for each opening, so that what is enabled reflects the clipboard and the applied
// scheme at that moment.
tstr8 options_menu_list() {
  // Asked once, so the three paste items cannot disagree with each other.
  const bool can_paste = cliphastext();
  const menu_item items[] = {
      {.icon = icon_id::copy,
       .caption = "Copy",
       .help = "Copy color scheme to clipboard as plain text",
       .command = "copy"},
      {.icon = icon_id::paste,
       .caption = "Paste and Use",
       .help = "Paste color scheme from Clipboard and use",
       .command = "pasteuse",
       .enabled = can_paste},
      {.icon = icon_id::paste,
       .caption = "Paste Replace...",
       .help = "Paste color scheme from Clipboard and overwrite current",
       .command = "paste",
       .enabled = can_paste && is_editable_scheme(applied().colorname)},
      {.icon = icon_id::paste,
       .caption = "Paste New...",
       .help = "Paste color scheme from Clipboard and save to file",
       .command = "pastenew",
       .enabled = can_paste,
       .separator = true},
      {.icon = icon_id::refresh, .caption = "Refresh", .help = "Refresh Color Schemes list", .command = "refresh"},
      {.icon = icon_id::save, .caption = "Save As...", .help = "Save Color Scheme to file", .command = "save"},
      {.icon = icon_id::folder, .caption = "Show Folder", .help = "Show Color Schemes folder", .command = "folder"},
  };
  tstr8 list;
  menulistbegin(list);
  menulistaddtitle(list, "Color Schemes - Options", "Color options");
  for (const menu_item& item : items) menulistadd(list, item);
  menulistend(list);
  return list;
}

}  // namespace

// The members are references to controls inside the dialog, taken in declaration order: the page
// first, then its toolbar and columns, then what stands in those columns. The handlers set here
// capture this, which is why the page must stay at one address while the dialog runs.
scheme_page::scheme_page(tbasicscroll& dialog)
    : page_(add_color_page(dialog)),
      schemebar_(page_.toolbar()),
      schemecols_(page_.cols()),
      schemelist_(
          new_option_list(schemecols_.column(list_column, half_width), "colorname", "Select color scheme", list_rows)),
      editor_column_(schemecols_.column(editor_column_index, half_width, true)),
      schemeeditor_(addcolors(editor_column_)) {
  add_links();
  schemelist_.sethasmenu(true);
  schemelist_.events().onmenuclose = [this] { coloroptionsmenu(); };
  schemeeditor_.buildlist();
  schemeeditor_.options().onlistchange = [this] { fillschememenus(); };
  // With some rows to go by before the first layout, the list does not open with its selection on the top row.
  schemelist_.setheight(list_rows * schemelist_.rowheight());
  fillschememenus();
  // Both due times start at 0, so this first call does both checks and the page is right before
  // the timer first fires.
  refreshoptions();
}

void scheme_page::add_links() {
  const ttoolbarlink links[] = {
      {.caption = "Menu", .icon = icon_id::menu, .command = "menu", .hint = "Show Color Schemes menu"},
      {.caption = "Copy", .icon = icon_id::copy, .command = "copy", .hint = "Copy color scheme to Clipboard"},
      {.caption = "Paste and Use",
       .icon = icon_id::paste,
       .command = "pasteuse",
       .hint = "Paste color scheme from Clipboard and use"},
      {.caption = "Darken", .icon = icon_id::less, .command = "darken", .hint = "Darken color scheme colors"},
      {.caption = "Brighten", .icon = icon_id::more, .command = "brighten", .hint = "Brighten color scheme colors"},
  };
  schemebar_.settitle("Color Schemes");
  for (const ttoolbarlink& link : links) schemebar_.addlink(link);
  // run compares names exactly, so the command is put in lower case first. Menu picks skip this
  // step and need lower-case commands in their table.
  schemebar_.options().onlinkclick = [this](tbasictoolbar& bar) { run(lowertext(bar.report().reportcommand)); };
}

// The group starts are indexes into the items, so both have to come from the same call of
// list_schemes.
void scheme_page::fillschememenus() {
  const scheme_list schemes = list_schemes();
  schemelist_.options().numberfrom = schemes.group_starts;
  schemelist_.load(schemes.items);
  schemelist_.reload();
}

// The timer may call this at any rate, as each half waits for its own due time. A column check at
// clock 1000 sets colsdue_ to 1100, so a call at 1050 passes it over.
void scheme_page::refreshoptions() {
  const std::int64_t now = msclock();
  if (now >= colsdue_) {
    colsdue_ = now + column_check_interval;
    schemecols_.setcolumnvisible(editor_column_index, is_editable_scheme(applied().colorname));
  }
  if (now >= barsdue_) {
    barsdue_ = now + link_check_interval;
    // Darken and Brighten are shown only while the pasted scheme is the one applied.
    const bool pasted = sametextnocase(applied().colorname, pasted_scheme_name);
    schemebar_.setenabled("pasteuse", cliphastext());
    schemebar_.setvisible("darken", pasted);
    schemebar_.setvisible("brighten", pasted);
  }
}

void scheme_page::coloroptionsmenu() {
  // Closing the menu without a pick does nothing. The list has no "menu" command, so run does not
  // lead back here.
  if (const auto pick = popupmenu(page_.system(), options_menu_list())) run(pick->reportcommand);
}

// Looks the command up among the page's own ones and otherwise hands it to the editor in the form
// it expects: "darken" becomes "?darken.hex". A new command that the page handles itself therefore
// needs a row in this table, or it goes to the editor.
void scheme_page::run(std::string_view command) {
  using handler = void (*)(scheme_page & page);
  // The handlers capture nothing and get the page as an argument, so they convert to plain
  // function pointers and the table can be constexpr.
  static constexpr std::pair<std::string_view, handler> own_commands[] = {
      {"menu", [](scheme_page& page) { page.coloroptionsmenu(); }},
      {"refresh", [](scheme_page& page) { page.fillschememenus(); }},
      {"save", [](scheme_page& page) { page.save_applied_scheme(); }},
      {"folder", [](scheme_page& /*page*/) { shellopen(schemes_folder()); }},
  };
  for (const auto& [own_name, handle] : own_commands) {
    if (own_name == command) return handle(*this);
  }
  schemeeditor_.runcommand('?' + std::string(command) + ".hex", true);
}

// Writes the look entries in use to the chosen file. Cancelling the question changes nothing;
// after a successful write the list is refilled so that it can show the new file, and after a
// failed one the error is shown and the list stays as it was.
void scheme_page::save_applied_scheme() {
  const std::optional<std::string> path = ask_scheme_file(page_.system());
  if (!path) return;
  if (const status written = writetextfile(*path, schemefrominfo(lookentries())); written) {
    fillschememenus();
  } else {
    showerror(page_.system(), written.text());
  }
}

}  // namespace orvin
