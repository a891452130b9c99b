#pragma once

#include <string_view>

#include "windowing/control_options.h"

// The menu behind the title bar's "i" button: the maker's pages, the program's settings, and its place on the screen.
namespace orvin {

class tbasicsystem;

void fill_program_menu(menu_request& menu, const tbasicsystem& system);

/// False for a command that is not one of the menu's.
bool run_program_command(std::string_view command, tbasicsystem& system);

}  // namespace orvin
