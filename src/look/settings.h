// The two settings files. The system settings are the library's look and behaviour, and follow a fixed table of keys;
// the program settings are the application's own. What "look/applied.h" puts in force comes from here.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/containers/tvars8.h"

namespace orvin {

struct applied_settings;

/// What is written here takes effect at the next `applysettings`.
tvars8& syssettings();
tvars8& prgsettings();

/// Each replaces its store by its file and asks for an apply. False when the file was not read: the system settings
/// then hold their defaults, the program settings nothing.
bool loadsyssettings();
bool loadprgsettings();

/// Whether they have run, whatever came of it.
bool syssettingsloaded();
bool prgsettingsloaded();

/// Replaces the system settings by "name: value" lines and asks for an apply. No text restores the defaults.
void loadsyssettingstext(std::string_view text = {});

/// A file that already holds the settings is left alone. So is one that was there but could not be read when it was
/// loaded, and that answers false.
bool savesyssettings();
bool saveprgsettings();

/// Both; the program settings through the application object where there is one.
void saveallsettings();

/// Leaves exactly the keys of the table in `settings`, each within its range. True when it added or changed a value.
bool normalisesettings(tvars8& settings);

/// Copies into `values` every number and switch of normalised `settings` that is applied just as it is stored.
void take_plain_settings(const tvars8& settings, applied_settings& values);

/// The text of an applied value; nothing for a name that has none.
std::optional<std::string> applied_text(const applied_settings& values, std::string_view name);

/// Empties both stores and returns the applied values, the counters and the hooks to their start.
void clear_settings();

}  // namespace orvin
