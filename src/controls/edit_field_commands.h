// The edit field's commands by name, as its menu items carry them.
#pragma once

#include <string_view>

namespace orvin::edit_field_commands {

inline constexpr std::string_view undo = "edit.undo";
inline constexpr std::string_view cut = "edit.cuttxt";
inline constexpr std::string_view copy = "edit.copytxt";
/// Replaces the text with the clipboard's; the second appends it.
inline constexpr std::string_view paste = "edit.paste";
inline constexpr std::string_view paste_after = "edit.pasteafter";

/// Each empties the field; the last also forgets the undo step.
inline constexpr std::string_view clear = "edit.clear";
inline constexpr std::string_view erase = "edit.delete";
inline constexpr std::string_view flush = "edit.flush";

/// Asks, and then empties a password field and its undo step.
inline constexpr std::string_view clear_password = "edit.clearpass";
/// Each switches whether a password field shows its characters, or shows or hides them.
inline constexpr std::string_view toggle_password = "edit.togglepass";
inline constexpr std::string_view show_password = "edit.showpass";
inline constexpr std::string_view hide_password = "edit.hidepass";

/// Each rewrites the whole text.
inline constexpr std::string_view upper_case = "edit.upper";
inline constexpr std::string_view lower_case = "edit.lower";
inline constexpr std::string_view name_case = "edit.name";
inline constexpr std::string_view remove_brackets = "edit.rem<>";
inline constexpr std::string_view remove_spaces = "edit.remspace";
inline constexpr std::string_view remove_tabs = "edit.remtab";
inline constexpr std::string_view remove_binary = "edit.rembin";

}  // namespace orvin::edit_field_commands
