// Keeping the main window above the others.
#pragma once

namespace orvin {

/// Tells the main window, if there is one, whether to stay on top, unless it is so already.
void apply_on_top(bool ontop);

}  // namespace orvin
