// The records in which keys and pointer events wait for the timer, and what each does when its turn comes.
#pragma once

#include <string_view>

#include "duzareze/engine.h"

namespace orvin {

/// A byte 2, then the key code in 32 bits. The other form of a key record is five bytes: Ctrl (0 or 1), Alt, Shift,
/// whether the key is a named one, and its `vk` number or its character.
[[nodiscard]] tstr8 key_record(key_code key);

/// The two coordinates in 32 bits each, then a byte for the press and one for the right button.
[[nodiscard]] tstr8 pointer_record(const pointer_report& pointer);

/// A record that is too short is skipped.
void play_key_record(tduzareze& core, byte_view record);
void play_pointer_record(tduzareze& core, byte_view record);

/// Whether the engine wants this key before any other control gets it.
[[nodiscard]] bool is_engine_shortcut(const tduzareze& core, key_code key);

}  // namespace orvin
