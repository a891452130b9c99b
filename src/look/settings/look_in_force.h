// The look worked out from the settings: the zoom, the scheme's entries with their fonts, and the frame style.
#pragma once

namespace orvin {

/// Works the look out anew, once `applied()` holds the values and names of the settings.
void apply_look();

/// Back to the look before the first apply.
void clear_look_in_force();

}  // namespace orvin
