/*
 * Builds the file menu and the settings menu as rows appended to a list. The file menu comes from
 * a table in which a row may name a need, which is tested against the document or the clipboard as
 * the menu is filled. The settings menu is put together from the present preferences, whose values
 * decide its ticks and its radio mark. Nothing is changed here: a picked row only yields its
 * command, which trepeater runs.
 */
#include "app/window/menus.h"

#include <array>
#include <string>

#include "app/command_names.h"
#include "app/document.h"
#include "app/preferences.h"
#include "core/containers/tables.h"
#include "imaging/host/clipboard.h"
#include "windowing/menu_list.h"
#include "windowing/panels/tick_icons.h"

namespace orvin {
namespace {

/// What an item of the file menu needs, to be picked.
enum class file_need { nothing, output, saveable, clipboard_picture };

struct file_menu_row {
  menu_row row;
  file_need needs = file_need::nothing;
};

// Rows without a command are the headings of the groups. A row that names no need falls back to
// file_need::nothing and is enabled in every state.
constexpr auto file_menu_rows = std::to_array<file_menu_row>({
    {{"File Options", icon_id::none, {}, "File options"}},
    {{"Preview", icon_id::preview, command_names::preview, "Preview image in web browser"}},
    {{"Open...", icon_id::open, command_names::open, "Open image from file"}},
    {{"Save", icon_id::save, command_names::save, "Save image to file without prompting"}, file_need::saveable},
    {{"Save As...", icon_id::save, command_names::saveas, "Save image to file"}, file_need::output},
    {{"Save A Copy...", icon_id::save, command_names::savecopy, "Save a copy of image to file"}, file_need::output},
    {{"Edit Options", icon_id::none, {}, "Edit options"}},
    {{"Copy", icon_id::copy, command_names::copy, "Copy image to clipboard"}, file_need::output},
    {{"Paste", icon_id::paste, command_names::paste, "Paste image from clipboard"}, file_need::clipboard_picture},
});

struct style_texts {
  std::string_view caption;
  std::string_view help;
};

/// In the order of `screen_style`.
constexpr auto screen_styles = std::to_array<style_texts>({
    {"Default", "Default color"},
    {"Grey", "Grey"},
    {"Light Grey", "Light Grey"},
    {"Black", "Black"},
    {"White", "White"},
    {"Off White", "Off White"},
    {"Custom...", "Custom"},
});
// Custom must stay the last value of the enum for this to count right. Only the number of texts is
// checked, so their order has to be kept by hand.
static_assert(screen_styles.size() == static_cast<std::size_t>(screen_style::custom) + 1);

/// The settings menu offers Save before Save As, the other way round from the toolbar.
constexpr auto settings_menu_links = std::to_array({command_names::preview, command_names::open, command_names::save,
                                                    command_names::saveas, command_names::copy, command_names::paste});

void add_links(tstr8& list, const link_settings& links) {
  menulistaddtitle(list, "Toolbar Links - Show / Hide", "Toolbar links");
  for (const std::string_view command : settings_menu_links) {
    // The result is used without a test, so each command in settings_menu_links must have its row
    // in optional_links. Add to both together.
    const optional_link& link = *find_row(optional_links, &optional_link::command, command);
    const std::string caption = "Show \"" + std::string(link.caption) + "\" link";
    // The row sends the link's key and not its command, since picking it shows or hides the link
    // and must not run it.
    menulistaddrow(list, {caption, menutickicon(links.*link.shown), link.key, "Ticked: " + caption + " on toolbar"});
  }
  menulistaddseparator(list);
  menulistaddrow(list, {"Show All", icon_id::add, command_names::showall, "Show all links"});
  menulistaddrow(list, {"Hide All", icon_id::subtract, command_names::hideall, "Hide all links"});
}

void add_screen_styles(tstr8& list, screen_style chosen) {
  menulistaddtitle(list, "Screen Color", "Screen color");
  int number = 0;
  for (const style_texts& style : screen_styles) {
    // The position in the table becomes the end of the command: Light Grey is third and gets 2.
    // Moving a text would therefore make its row choose another style.
    const std::string command = std::string(command_names::screenstyle) + std::to_string(number);
    // The same number is turned back into a style for the radio mark, so mark and command agree.
    menulistaddrow(list, {style.caption, menuradioicon(screen_style_of(number) == chosen), command, style.help});
    ++number;
  }
}

}  // namespace

void fill_file_menu(tstr8& list, const document& shown) {
  // Answers for the moment at which the menu is filled. A menu that is already open does not
  // follow later changes.
  const auto has = [&](file_need needs) {
    switch (needs) {
      case file_need::output: return !shown.outputempty();
      case file_need::saveable: return shown.cansave();
      case file_need::clipboard_picture: return cliphasimage();
      case file_need::nothing: break;
    }
    // Reached for file_need::nothing, since the other cases return from the switch.
    return true;
  };
  for (const file_menu_row& each : file_menu_rows) menulistaddrow(list, each.row, {.enabled = has(each.needs)});
}

// The caller passes the preferences as the window shows them, so the marks are right even when the
// latest change is not saved yet.
void fill_settings_menu(tstr8& list, const preferences& chosen) {
  add_links(list, chosen.links);
  add_screen_styles(list, chosen.screen.screenstyle);
  menulistaddtitle(list, "Settings", "Settings");
  menulistaddrow(list, {"Fit To Screen", menutickicon(chosen.screen.fit), command_names::fit,
                        "Ticked: Fit large images to screen"});
}

}  // namespace orvin
