/*
 * Runs one directive for each shortcut on every call, whether or not anything changed.
 */
#include "look/settings/shortcuts.h"

#include "core/system/directives.h"

namespace orvin {

void apply_shortcuts(bool startlink, bool desktoplink) {
  runshelldirective(startlink ? "startmenu.create" : "startmenu.del");
  runshelldirective(desktoplink ? "desktop.create" : "desktop.del");
}

}  // namespace orvin
