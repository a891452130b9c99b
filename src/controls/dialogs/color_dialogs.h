#pragma once

#include <optional>

#include "core/color.h"

// The three ways to choose a colour. Each gives nothing when the user chose none.
namespace orvin {

class tbasicsystem;

/// The colour dialog, starting from `color`. The chosen colour enters the colour history.
[[nodiscard]] std::optional<colorvalue> pickcolor(tbasicsystem& system, colorvalue color);

/// A popup of named colours.
[[nodiscard]] std::optional<colorvalue> staticcolors(tbasicsystem& system);

/// A popup of the colours chosen lately. Its last item edits the history, which chooses no colour.
[[nodiscard]] std::optional<colorvalue> colorhistory(tbasicsystem& system);

/// Lets the user edit the colour history as text, and shows what goes wrong. True when it was saved.
bool editcolorhistory(tbasicsystem& system);

}  // namespace orvin
