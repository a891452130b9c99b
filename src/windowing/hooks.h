#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "windowing/control_options.h"

namespace orvin {

class tbasiccontrol;
class tbasicsystem;

/// The calls that the window system and the core controls make to things that are built on them. Start-up fills them
/// in; an empty one is skipped.
struct windowing_hooks {
  /// Shows an ended menu list at the pointer and gives the pick, if there was one.
  std::function<std::optional<command_report>(tbasicsystem& system, const menu_request& menu)> popupmenu;
  /// Shows the splash window, which frees itself.
  std::function<void(tbasicsystem& system)> showsplash;

  /// Puts a question to the user; true for OK. An empty `ok_caption` leaves that button its usual one.
  std::function<bool(tbasicsystem& system, std::string_view question, std::string_view ok_caption)> ask;
  std::function<void(tbasicsystem& system)> showoptions;
  /// Asks, and then puts all look settings back to their defaults.
  std::function<void(tbasicsystem& system)> restoredefaults;
  /// Brings the open Options dialog's labels up to date after settings were applied.
  std::function<void(tbasicsystem& system)> updatezoomlabels;
  /// Adds the help viewer to a side panel.
  std::function<tbasiccontrol&(tbasiccontrol& side_panel)> makehelppanel;
};

/// The one table, to be filled member by member.
[[nodiscard]] windowing_hooks& windowinghooks();

/// Leaves only the hooks that this layer fills itself.
void reset_windowing_hooks();

}  // namespace orvin
