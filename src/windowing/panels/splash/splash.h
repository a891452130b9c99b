#pragma once

// The window with the program's picture. A system has at most one: while it exists, both calls do nothing.
namespace orvin {

class tbasicsystem;

/// Shows it for two seconds, or until something else takes the focus, and returns at once.
void showsplash(tbasicsystem& system);

/// Runs it as a dialog.
void showabout(tbasicsystem& system);

}  // namespace orvin
