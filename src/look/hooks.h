#pragma once

#include <functional>

namespace orvin {

/// What the look asks of the layers above it. Any may be empty.
struct look_hooks {
  /// `showhelppanel`, called at every apply with the setting "help.show".
  std::function<void(bool show)> show_help_panel;

  /// The application object's own `saveprgsettings`.
  std::function<void()> save_program_settings;
};

/// Replaces the whole table; empty hooks put it back to its start.
void set_look_hooks(look_hooks hooks);

/// The table as `set_look_hooks` last gave it.
const look_hooks& hooks_in_use();

}  // namespace orvin
