/*
 * Creates the program's windows with their starting settings and supplies the byline they use as a
 * hint. Both factories add a scroll window to the system and return a reference to it; only the
 * main one gets the full button set and the focus here.
 */
#include "windowing/panels/window_factories.h"

#include <string_view>

#include "core/system/carried_texts.h"
#include "core/system/program.h"
#include "windowing/panels/title_bar/head.h"
#include "windowing/system.h"

namespace orvin {

tbasicscroll& newmainwindow(tbasicsystem& system) {
  auto& window = system.add<tbasicscroll>();
  window.setwindowkind(window_kind::main);
  window.style().rounding = corner_style::large;
  window.style().bordermode = border_mode::look;
  window.traits().resizable = true;
  window.head().setbuttons(button_set::all);
  window.helpbar();
  window.sethint(window_byline());
  system.focus(&window);
  return window;
}

tbasicscroll& newwindow(tbasicsystem& system, const dialog_options& dialog) {
  auto& window = system.add<tbasicscroll>();
  window.makedialog(dialog);
  window.sethint(window_byline());
  return window;
}

std::string maker_domain() {
  constexpr std::string_view scheme_end = "://";
  std::string address = open_carried(carried_text::portal);
  if (const auto found = address.find(scheme_end); found != std::string::npos) {
    address.erase(0, found + scheme_end.size());
  }
  return address.substr(0, address.find('/'));
}

std::string window_byline() {
  return std::string(programtitle) + " by " + maker_domain();
}

}  // namespace orvin
