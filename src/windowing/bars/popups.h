#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/containers/bytes.h"
#include "windowing/control_options.h"

// Popup menus. Each shows an ended menu list in a small modal window, until an item is picked, Esc is pressed or
// another window is clicked. An empty list shows nothing, and an item of value 0 counts as no pick.
namespace orvin {

class tbasiccontrol;
class tbasicsystem;

/// Where a list stands.
struct list_position {
  int top = 0;
  std::optional<int> hover = {};
  int current = 0;
  int selcount = 0;
};

struct popup_options {
  select_style style = select_style::menu;
  icon_alignment iconalign = icon_alignment::centre;
  bool narrow = false;  ///< may be less than 120 pixels wide
  bool help = true;     ///< has a help bar, where the settings want one
  int visiblerows = 0;  ///< 0 for as many as fit
  /// The popup hangs below this control; without one it opens at the pointer.
  const tbasiccontrol* anchor = nullptr;
  list_position start = {};
  std::string_view preselect = {};  ///< the command of the item to select, which wins over `start`
};

/// Without a pick both parts are empty.
struct popup_result {
  command_report report = {};
  list_position position = {};

  [[nodiscard]] bool picked() const { return report.reportvalue != 0; }
};

popup_result popupmenucore(tbasicsystem& system, byte_view list, const popup_options& options);

/// Reopens where the user last picked in the menu of that name. The 20 names used last are remembered, ignoring case;
/// an empty one is not.
std::optional<command_report> popupmenunamed(tbasicsystem& system, byte_view list, std::string_view name,
                                             const popup_options& options = {});

inline std::optional<command_report> popupmenu(tbasicsystem& system, byte_view list,
                                               const popup_options& options = {}) {
  return popupmenunamed(system, list, {}, options);
}

/// A single-selection list below `anchor`, with the item at `index` selected, or that whose command is `preselect`.
/// The index that was picked is the result's `position.current`.
popup_result popupmenufor(const tbasiccontrol& anchor, byte_view list, int index, std::string_view preselect = {});

/// Empties the memory of `popupmenunamed`.
void forget_popup_positions();

/// The Select font dialog, starting at `font_name`. Nothing when it is cancelled.
std::optional<std::string> selectfont(tbasicsystem& system, std::string_view font_name);

}  // namespace orvin
