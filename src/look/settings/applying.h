// Putting the system settings in force.
#pragma once

namespace orvin {

/// A store was replaced by its file or by text: asks for an apply, and counts it as a new generation.
void note_reload();

}  // namespace orvin
