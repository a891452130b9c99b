#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/color.h"
#include "core/containers/bytes.h"
#include "core/containers/tstr8.h"
#include "core/icon_id.h"
#include "windowing/keys.h"

// A menu list is the byte string in which the items of a popup menu or a list are handed over. It is begun, added to,
// and ended; only then can it be counted and read.
//
//     tstr8 list;
//     menulistbegin(list);
//     menulistaddtitle(list, "Edit");
//     menulistadd(list, {.icon = icon_id::copy, .caption = "Copy", .command = "copy", .key = ctrl_key('C')});
//     menulistend(list);
namespace orvin {

/// The value of an ordinary item. A popup menu reports no pick for an item of value 0.
inline constexpr int default_menu_value = 100;

struct menu_item {
  icon_id icon = icon_id::none;
  colorvalue color = nocolor;  ///< the icon is drawn as a swatch of this colour
  std::string caption;
  std::string help;  ///< shown in the help bar while the item is under the pointer
  std::string command;
  int value = default_menu_value;
  key_code key = key_code::none;  ///< the shortcut that is named beside the caption
  int indent = 0;                 ///< pixels
  bool flash = false;             ///< the icon blinks
  bool enabled = true;
  bool title = false;      ///< a heading, which cannot be picked
  bool separator = false;  ///< a line follows the item

  friend bool operator==(const menu_item&, const menu_item&) = default;
};

/// A row of a constant menu table, which a caller turns into an item each time it fills the menu. A row without a
/// command is a heading.
struct menu_row {
  std::string_view caption;
  icon_id icon = icon_id::none;
  std::string_view command;
  std::string_view help;
  key_code key = key_code::none;
  bool starts_group = false;  ///< a line comes before the row
};

/// What a row is like this time the menu is filled.
struct menu_row_state {
  bool enabled = true;
  std::optional<icon_id> icon = std::nullopt;  ///< in place of the row's own, such as a tick or a radio mark
};

/// How a list answers the pointer.
enum class select_style {
  menu = 0,  ///< the row under the pointer is lit, and a click picks it
  single = 1,
  multiple = 2,
};

/// Empties the list and opens it for items.
void menulistbegin(tstr8& list);

/// False unless the list was begun and not yet ended. An item with `separator` and no caption only puts a line after
/// the last item.
bool menulistadd(tstr8& list, const menu_item& item);
bool menulistaddtitle(tstr8& list, std::string_view caption, std::string_view help = {}, icon_id icon = icon_id::none);
bool menulistaddseparator(tstr8& list);
/// Adds a row, after a line where it starts a group, as a heading where it has no command.
bool menulistaddrow(tstr8& list, const menu_row& row, const menu_row_state& state = {});

/// Indexes the items. True also for a list that was ended before; false for anything that is no menu list.
bool menulistend(tstr8& list);

/// 0 for anything but an ended list.
[[nodiscard]] int menulistcount(byte_view list);

/// Nothing for an index out of range or a damaged list.
[[nodiscard]] std::optional<menu_item> menulistget(byte_view list, int index);

}  // namespace orvin
