// The program's shortcuts in the start menu and on the desktop.
#pragma once

namespace orvin {

/// Makes or removes each shortcut as the settings ask.
void apply_shortcuts(bool startlink, bool desktoplink);

}  // namespace orvin
