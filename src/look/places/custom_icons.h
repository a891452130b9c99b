#pragma once

#include "core/containers/bytes.h"
#include "core/icon_id.h"

// The small-picture store: folders' own pictures, kept under icon ids for as long as a list shows them.
// An owner is any number above 0 that names that list.
namespace orvin {

inline constexpr int largest_custom_icon_side = 20;
inline constexpr int largest_custom_icon_length = 1713;

/// Keeps a copy of a TEA picture. `icon_id::none` when it is no picture, is too large, or the store is full.
icon_id addcustomicon(int owner, byte_view picture);

/// The picture's bytes, valid until it is freed; none for any other id.
byte_view getcustomicon(icon_id id);

/// Frees the owner's pictures; their ids will be given out again.
void freecustomicons(int owner);

void clear_custom_icons();

}  // namespace orvin
