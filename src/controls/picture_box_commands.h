// The picture box's commands by name, as its menu items and the links of the toolbars that work it carry them.
#pragma once

#include <string_view>

namespace orvin::picture_box_commands {

inline constexpr std::string_view open = "tea.open";
/// Asks where, and saves in the format of the name's extension.
inline constexpr std::string_view save = "tea.save";
inline constexpr std::string_view copy = "tea.copy";

/// Each pastes the clipboard's picture: with the flags that it brings, transparent, or solid.
inline constexpr std::string_view paste = "tea.paste";
inline constexpr std::string_view paste_basic = "tea.pastebasic";
inline constexpr std::string_view paste_solid = "tea.pastesolid";

/// Asks, and then takes the picture away.
inline constexpr std::string_view restore_default = "tea.default";

/// Each sets or switches a flag of the picture.
inline constexpr std::string_view make_transparent = "tea.maketrans";
inline constexpr std::string_view make_solid = "tea.makesolid";
inline constexpr std::string_view toggle_transparent = "tea.toggletrans";
inline constexpr std::string_view toggle_syscolors = "tea.togglesyscolors";

/// Shows the box's menu.
inline constexpr std::string_view menu = "tea.menu";

}  // namespace orvin::picture_box_commands
