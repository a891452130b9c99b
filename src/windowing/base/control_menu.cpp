// A control's popup menu.
#include "core/text/text.h"
#include "windowing/control.h"
#include "windowing/hooks.h"
#include "windowing/system.h"

namespace orvin {

bool tbasiccontrol::canmenu() const {
  // While a menu is open inmenu_ refuses a second one for the same control.
  return hasmenu_ && !inmenu_ && enabled_ && isusable();
}

bool tbasiccontrol::ismenuclick() const {
  const input_state& input = system_.input();
  return input.releasing() && input.rightbutton() && canmenu();
}

void tbasiccontrol::menuclickshow(std::string_view name) {
  if (ismenuclick()) popupmenu(name);
}

void tbasiccontrol::popupmenu(std::string_view name) {
  if (!canmenu()) return;
  // Keeps the control pinned while the handlers below run, as they may free it.
  const call_scope scope(*this);
  // Held as a control_ref and tested before use, since the focused control may be gone when the
  // menu closes.
  const control_ref<> focused_before = system_.focused();

  inmenu_ = true;
  guarded([&] {
    menu_request menu = {.name = lowertext(name)};
    fill_menu_list(menu);
    // Nothing to show, or a fill handler has made the control unusable.
    if (menulistcount(menu.list) == 0 || !isusable()) return;
    if (const auto pick = fireevent(windowinghooks().popupmenu, system_, menu)) offer_pick(menu.name, *pick);
  });
  if (isusable()) fireevent(events_.onmenuclose);
  // Cleared only after onmenuclose, so that handler cannot open the menu again.
  inmenu_ = false;

  // A command may have opened a window that stays, and then the focus is that window's.
  if (focused_before && focused_before->window() == system_.activewindow()) system_.focus(focused_before.get());
}

void tbasiccontrol::fill_menu_list(menu_request& menu) {
  menulistbegin(menu.list);
  fireevent(events_.onmenufill, menu);
  guarded([&] { fillmenu(menu); });
  fireevent(events_.onmenufillafter, menu);
  fireevent(events_.onmenufilllast, menu);
  menulistend(menu.list);
}

void tbasiccontrol::offer_pick(std::string_view name, const command_report& pick) {
  // The takers are asked in turn until one returns true. Any of them may free the control, so it
  // is checked before each next one.
  if (!isusable() || fireevent(events_.onmenucommand, name, pick)) return;
  if (!isusable() || guarded([&] { return menucommand(name, pick); })) return;
  if (!isusable() || fireevent(events_.onmenucommandafter, name, pick)) return;
  if (isusable()) fireevent(events_.onmenucommandlast, name, pick);
}

}  // namespace orvin
