#pragma once

#include <string>

#include "windowing/panels/scroll.h"

// The standard windows. Each belongs to the system and takes the focus. A dialog is filled, run and freed by whoever
// asked for it:
//
//     const scoped_control dialog(newwindow(system, {.bounds = area, .caption = "Rename", .okseconds = 0}));
//     addedit(*dialog, "Name");
//     dialog->fitdialog();
//     return showmodal(*dialog);
namespace orvin {

/// The window that fills the host, with all title-bar buttons and a help bar.
tbasicscroll& newmainwindow(tbasicsystem& system);

/// A resizable dialog with a help bar, which Enter and Esc close.
tbasicscroll& newwindow(tbasicsystem& system, const dialog_options& dialog);

/// One that does not scroll and has no buttons; its title bar, if it has one, shows the program's name.
inline tbasicscroll& newdialog(tbasicsystem& system, const rect& bounds, bool withhead = true) {
  return newwindow(system, {.bounds = bounds, .withhead = withhead});
}

/// The maker's web address without its scheme.
[[nodiscard]] std::string maker_domain();

/// The program's name and its maker's domain: the hint of a window's empty area.
[[nodiscard]] std::string window_byline();

}  // namespace orvin
