#pragma once

#include <functional>

namespace orvin {

/// The calls that the core makes into the layers above it. Start-up fills them in; an empty one is skipped.
struct core_hooks {
  /// Every 5 seconds: reloads the cursor set if the system's cursor size has changed.
  std::function<void()> check_cursor_size;
  /// Before another instance is started.
  std::function<void()> save_all_settings;
  /// Shows the help panel when it is hidden, and hides it when it is shown.
  std::function<void()> toggle_help_panel;
};

/// The one table, to be filled member by member: `corehooks().save_all_settings = saveallsettings;`.
[[nodiscard]] core_hooks& corehooks();

}  // namespace orvin
