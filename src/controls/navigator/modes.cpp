#include "controls/navigator/modes.h"

#include <array>

#include "controls/navigator/nav_commands.h"
#include "windowing/bars/toolbar_link.h"

namespace orvin {
namespace {

constexpr int unattended_seconds = 300;

constexpr nav_link prev = {"Prev", icon_id::previous, "Previous folder", nav_commands::previous};
constexpr nav_link next = {"Next", icon_id::next, "Next folder", nav_commands::next};
constexpr nav_link home = {"Home", icon_id::home, "Home folder", nav_commands::home};
constexpr nav_link up = {"Up", icon_id::up_one, "Up one folder", nav_commands::up};
constexpr nav_link add = {"Add", icon_id::favourite_add, "Add current folder to favourites list",
                          nav_commands::add_favourite};
constexpr nav_link edit = {"Edit", icon_id::favourite_edit, "Edit favourites list", nav_commands::edit_favourites};
constexpr nav_link fav = {"Fav", icon_id::favourite, "Show favourites list", nav_commands::favourites};
constexpr nav_link new_folder = {"New Folder", icon_id::new_folder, "Create a new folder", nav_commands::new_folder};
constexpr nav_link explore = {"Explore", icon_id::folder, "Explore current folder", nav_commands::explore};
constexpr nav_link menu = {"Menu", icon_id::menu, "Show menu", nav_commands::show_menu};
constexpr nav_link refresh = {"Refresh", icon_id::refresh, "Refresh list", nav_commands::refresh};
constexpr nav_link preview = {"Preview", icon_id::preview, "Toggle preview display", nav_commands::preview};

constexpr nav_link close_button = {"Close",        icon_id::close,   "Close window",
                                   dialog_command, dialog_cancelled, unattended_seconds};
constexpr nav_link cancel_button = {"Cancel",       icon_id::close,   "Close window",
                                    dialog_command, dialog_cancelled, unattended_seconds};
constexpr nav_link select_button = {"Select", icon_id::ok, "Select folder", dialog_command, dialog_accepted};
constexpr nav_link open_button = {"Open", icon_id::open, "Open file", nav_commands::open_prompt};
constexpr nav_link save_button = {"Save", icon_id::save, "Save file", nav_commands::save_prompt};
constexpr nav_link common_button = {"Common Folder", icon_id::home, "Goto common folder", nav_commands::common_folder};

constexpr std::array favourite_links = {add, edit};
constexpr std::array list_links = {prev, next, fav, menu, refresh};
constexpr std::array folder_links = {add, edit, prev, next, home, up, menu, refresh, new_folder, explore};
constexpr std::array file_links = {add, edit, prev, next, home, up, menu, refresh, new_folder, explore, preview};

constexpr std::array close_buttons = {close_button};
constexpr std::array select_buttons = {select_button, cancel_button, common_button};
constexpr std::array open_buttons = {open_button, cancel_button, common_button};
constexpr std::array save_buttons = {save_button, cancel_button, common_button};

constexpr mode_traits file_dialog(std::span<const nav_link> buttons) {
  return {.favourites = true,
          .lists_folders = true,
          .lists_files = true,
          .names_file = true,
          .top_links = file_links,
          .bottom_links = buttons};
}

/// In the order of `nav_mode`.
constexpr std::array<mode_traits, 9> modes = {{
    {},
    {.favourites = true, .top_links = favourite_links, .bottom_links = close_buttons},
    {.favourites = true},
    {.lists_folders = true, .lists_files = true, .top_links = list_links, .bottom_links = select_buttons},
    {.lists_folders = true, .lists_files = true, .top_links = list_links},
    {.favourites = true, .lists_folders = true, .top_links = folder_links, .bottom_links = select_buttons},
    file_dialog(open_buttons),
    file_dialog(save_buttons),
    {.lists_files = true, .top_links = list_links},
}};

}  // namespace

nav_mode known_mode(nav_mode mode) {
  return static_cast<std::size_t>(mode) < modes.size() ? mode : nav_mode::none;
}

const mode_traits& traits_of(nav_mode mode) {
  return modes[static_cast<std::size_t>(known_mode(mode))];
}

}  // namespace orvin
