// The engine's periodic work.
#pragma once

#include "duzareze/record.h"

namespace orvin {

/// Makes all periodic work due now.
void start_engine_timer(tduzareze& core);

/// Makes the next run look at the fonts, however recently it last did.
void recheck_fonts(tduzareze& core);

/// Follows the look's fonts and zoom, plays the queued input, lays out, scrolls to the caret and blinks it. False when
/// it is running already.
bool run_engine_timer(tduzareze& core);

}  // namespace orvin
