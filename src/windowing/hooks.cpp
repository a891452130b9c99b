/*
 * Keeps one table of calls from lower layers into this one, filled with this layer's own two hooks
 * on first use; a reset drops the hooks that start-up added.
 */
#include "windowing/hooks.h"

#include "windowing/bars/popups.h"
#include "windowing/panels/splash/splash.h"

namespace orvin {
namespace {

std::optional<command_report> show_requested_menu(tbasicsystem& system, const menu_request& menu) {
  return popupmenunamed(system, menu.list, menu.key, {.style = menu.style});
}

windowing_hooks own_hooks() {
  return {.popupmenu = show_requested_menu, .showsplash = showsplash};
}

}  // namespace

windowing_hooks& windowinghooks() {
  static windowing_hooks hooks = own_hooks();
  return hooks;
}

void reset_windowing_hooks() {
  windowinghooks() = own_hooks();
}

}  // namespace orvin
