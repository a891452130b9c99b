// The main window's two popup menus. Each function adds to a menu list that has been begun.
#pragma once

#include <string_view>

#include "core/tstr8.h"

namespace orvin {

class document;
struct preferences;

/// With a style's number behind it, the command that chooses that screen style.
inline constexpr std::string_view screenstyle_command = "screenstyle.";

void fill_file_menu(tstr8& list, const document& shown);
void fill_settings_menu(tstr8& list, const preferences& chosen);

}  // namespace orvin
