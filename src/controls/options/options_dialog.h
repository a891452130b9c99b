#pragma once

// The Options dialog. These three functions fill the hooks of the same names in "windowing/hooks.h".
namespace orvin {

class tbasicsystem;

/// Runs the dialog, unless it is open already. Changes take effect at once, and are saved when it closes.
void showoptions(tbasicsystem& system);

/// Asks, and then puts the look settings and the cursor back to their defaults.
void restoredefaults(tbasicsystem& system);

/// Brings the open dialog's frame size and sparkle controls up to date with the applied settings.
void updatezoomlabels(tbasicsystem& system);

/// Forgets what lasts from one opening to the next: the page, its scroll position and the name for a saved scheme.
void reset_options_dialog();

}  // namespace orvin
