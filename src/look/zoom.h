// How much larger the interface is drawn: by the zoom, and by the size of its font. The zoom unit and the text scale
// themselves are part of the look in force, in "look/applied.h".
#pragma once

#include "imaging/fit.h"
#include "platform/geometry.h"

namespace orvin {

/// 8 for a screen of at least 7680 x 4320, 4 for one of at least 3840 x 2160, else 2.
int screenresclass(extent screen);

/// The largest zoom, 2..4, that a screen has room for beside a frame of that size.
int maxzoom(extent screen, int bordersize);

/// The same for the screen and the frame in use.
int maxzoom();

/// Times the zoom.
[[nodiscard]] extent zoomscale(extent size);

/// Times the zoom or the interface scale (a fifth more in touch mode), whichever is larger.
[[nodiscard]] extent zoomsize(extent size);

/// Both enlarged like that, but not for touch, and the larger of each side taken.
[[nodiscard]] extent zoomsizeatleast(extent size, extent minimum);

/// The smallest sizes that a finger can hit.
int touchsize();
int touchsizelarge();

/// In touch mode, `size` raised to `minimum`.
int applytouchsize(int size, int minimum);

}  // namespace orvin
