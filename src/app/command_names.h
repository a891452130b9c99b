// The converter's commands by name, as the toolbar links and the menu items carry them.
#pragma once

#include <string_view>

namespace orvin::command_names {

/// Each shows the popup menu of the same name.
inline constexpr std::string_view menu = "menu";
inline constexpr std::string_view settings = "settings";

/// Opens the file that is waiting to be opened, with no dialog.
inline constexpr std::string_view lowopen = "lowopen";
inline constexpr std::string_view open = "open";
inline constexpr std::string_view paste = "paste";

inline constexpr std::string_view preview = "preview";
inline constexpr std::string_view save = "save";
inline constexpr std::string_view saveas = "saveas";
/// Save A Copy.
inline constexpr std::string_view savecopy = "saveas2";
inline constexpr std::string_view copy = "copy";

/// Each shows or hides the toolbar link of the command after "show.". They are also the links' keys in the settings
/// file.
inline constexpr std::string_view show_preview = "show.preview";
inline constexpr std::string_view show_open = "show.open";
inline constexpr std::string_view show_saveas = "show.saveas";
inline constexpr std::string_view show_save = "show.save";
inline constexpr std::string_view show_copy = "show.copy";
inline constexpr std::string_view show_paste = "show.paste";
/// All six links at once.
inline constexpr std::string_view showall = "showall.top";
inline constexpr std::string_view hideall = "hideall.top";

/// Followed by the number of a `screen_style`.
inline constexpr std::string_view screenstyle = "screenstyle.";
/// Shrinks a large picture to the display, or stops doing so.
inline constexpr std::string_view fit = "fit";

}  // namespace orvin::command_names
