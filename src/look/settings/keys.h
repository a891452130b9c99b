// The table of the system settings' keys, and the ways from a store to the applied values and on to text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/containers/tvars8.h"
#include "look/applied.h"

namespace orvin {

/// Copies into `values` every number and switch of normalised `settings` that is applied just as it is stored.
void take_plain_settings(const tvars8& settings, applied_settings& values);

/// The text of an applied value; nothing for a name that has none.
std::optional<std::string> applied_text(const applied_settings& values, std::string_view name);

}  // namespace orvin
