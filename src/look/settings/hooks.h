// What the look asks of the layers above it, as `set_look_hooks` gave it.
#pragma once

#include "look/settings.h"

namespace orvin {

const look_hooks& hooks_in_use();

}  // namespace orvin
