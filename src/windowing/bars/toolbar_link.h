#pragma once

#include <string>
#include <string_view>

#include "core/icon_id.h"

namespace orvin {

/// Where the content sits in a link that is wider than it.
enum class link_alignment { left = 0, centre = 1, right = 2 };

/// The two captions that make no link: a vertical line, and the start of a new row.
inline constexpr std::string_view toolbar_separator = "-";
inline constexpr std::string_view toolbar_row_break = "+";

/// One link of a toolbar: an icon, a caption or both, and the command that a click reports.
struct ttoolbarlink {
  std::string caption = {};
  icon_id icon = icon_id::none;
  int value = 0;  ///< reported with the command; a `dialog_command` link ends its dialog with it
  std::string command = {};
  std::string hint = {};

  int countdown = 0;  ///< seconds until the link clicks itself; 0 for never
  /// The least width: in zoom units or, when negative, in percent of the bar's inner width.
  int fixedwidth = 0;
  link_alignment align = link_alignment::left;
  bool padded = false;     ///< keeps a button's room at both sides, on a plain bar too
  bool iconafter = false;  ///< the icon follows the caption
  double progress = 0;     ///< percent; from 1 on, a bar is drawn behind the link

  bool enabled = true;
  bool visible = true;
  bool down = false;       ///< drawn pressed
  bool highlight = false;  ///< drawn framed
  bool flash = false;      ///< the icon blinks
};

/// The command of a link that ends the top dialog, with the link's value as its result. What follows it becomes
/// the dialog's command.
inline constexpr std::string_view dialog_command = "dlg:";

/// A link that ends the top dialog with `result`.
[[nodiscard]] inline ttoolbarlink dialog_link(std::string_view caption, icon_id icon, int result,
                                              std::string_view hint = {}) {
  return {.caption = std::string(caption),
          .icon = icon,
          .value = result,
          .command = std::string(dialog_command),
          .hint = std::string(hint)};
}

}  // namespace orvin
