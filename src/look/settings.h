// The two settings files. The system settings are the library's look and behaviour, and follow a fixed table of keys;
// the program settings are the application's own.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/containers/tvars8.h"
#include "look/applied.h"

namespace orvin {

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

/// Puts the system settings in force: fonts, zoom, colours, frame, switches, shortcuts, help panel and cursor.
void applysettings();

/// Does nothing before the system settings are loaded.
void applyandsavesettings();

bool applyingsettings();

/// Asks the window system's timer for an apply; the timer takes the request back before it applies.
bool settingschanged();
void setsettingschanged(bool pending);

/// The applies so far, and those of them that followed a load.
int applycount();
int settingsgeneration();

/// The position lock takes effect at once and lasts for this run only.
void setlockposition(bool locked);

/// The device that the last apply named, handed out once.
std::optional<int> pendingmididevice();
std::optional<int> pendingwavedevice();

/// An applied value by its key, ignoring case; switches are "1" or "0". Empty for any other key.
/// For controls that are bound to a key: other code reads `applied()`.
std::string getsetting(std::string_view key);
int getsettingint(std::string_view key);
bool getsettingbool(std::string_view key);

/// What the look asks of the layers above it. Any may be empty.
struct look_hooks {
  /// `showhelppanel`, called at every apply with the setting "help.show".
  std::function<void(bool show)> show_help_panel;

  /// The application object's own `saveprgsettings`.
  std::function<void()> save_program_settings;
};

void set_look_hooks(look_hooks hooks);

/// Empties both stores and returns the applied values, the counters and the hooks to their start.
void clear_settings();

}  // namespace orvin
