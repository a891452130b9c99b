// The navigator's commands by name, as its toolbar links, its menu items and its dialogs carry them.
#pragma once

#include <string_view>

namespace orvin::nav_commands {

/// Each goes to a folder: Home, the previous or next in the history, the parent, or the dialog's common folder.
inline constexpr std::string_view home = "nav.home";
inline constexpr std::string_view previous = "nav.prev";
inline constexpr std::string_view next = "nav.next";
inline constexpr std::string_view up = "nav.up";
inline constexpr std::string_view common_folder = "nav.commonfolder";
/// Lists the folder that is shown again.
inline constexpr std::string_view refresh = "nav.refresh";

/// Each shows the favourites, adds the folder that is shown to them, or lets the user edit their list.
inline constexpr std::string_view favourites = "nav.fav";
inline constexpr std::string_view add_favourite = "nav.favadd";
inline constexpr std::string_view edit_favourites = "nav.favedit";

/// Each opens a folder in the file browser: that of the selection, or the one that is shown.
inline constexpr std::string_view show_folder = "nav.showfolder";
inline constexpr std::string_view explore = "nav.explore";
/// Each copies paths to the clipboard: the selection's, or those of all files listed.
inline constexpr std::string_view copy = "nav.copy";
inline constexpr std::string_view copy_all = "nav.copyall";
inline constexpr std::string_view new_folder = "nav.newfolder";
inline constexpr std::string_view folder_image = "nav.folderimage";

/// Each ends an Open or Save dialog with the name that is typed, once it has been checked.
inline constexpr std::string_view open_prompt = "nav.openprompt";
inline constexpr std::string_view save_prompt = "nav.saveprompt";

/// Switches the preview.
inline constexpr std::string_view preview = "nav.preview";
/// Shows the menu of the list.
inline constexpr std::string_view show_menu = "nav.showmenu";
/// Followed by the number of a `file_order`, any letter case, sorts the list so.
inline constexpr std::string_view sort_prefix = "nav.sort.";

}  // namespace orvin::nav_commands
