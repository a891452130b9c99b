/*
 * Compares with the window's own state on each call, not with a remembered one.
 */
#include "look/settings/on_top.h"

#include "platform/display/window.h"

namespace orvin {

void apply_on_top(bool ontop) {
  platform::window* window = platform::main_window();
  if (window != nullptr && window->on_top() != ontop) window->set_on_top(ontop);
}

}  // namespace orvin
