#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/color.h"
#include "core/containers/tstr8.h"
#include "look/fonts/text_runs.h"
#include "look/painting/corners.h"
#include "platform/geometry.h"
#include "windowing/control_ref.h"
#include "windowing/menu_list.h"

// The plain values that a control carries, in groups. Changing one asks for neither layout nor paint.
namespace orvin {

class control_canvas;
struct input_state;

/// What a control is to the window system. For a window it is also the layer that it is stacked in.
enum class window_kind { none = 0, main = 1, floating = 2, splash = 3, dialog = 4 };

/// Where a control's border width comes from.
enum class border_mode {
  own = 0,   ///< its `bordersize` times the zoom
  look = 1,  ///< the look's border size
  half_look = 2,
  fifth_look = 3,
};

enum class icon_alignment { left = 0, centre = 1, right = 2 };

struct control_style {
  bool standardlook = true;  ///< paints with the Standard look entry; else with the Title entry
  bool boldtext = false;
  bool highlighted = false;
  bool outerframe = true;  ///< a plain control's rounded corners are filled with its parent's background
  corner_style rounding = corner_style::large;
  border_mode bordermode = border_mode::own;

  /// While the control is enabled and "specialcolors" is on, its background is `specialbackground`, or else the pastel
  /// tint of `colorname`.
  std::string colorname;
  colorvalue specialbackground = nocolor;
  /// These two always replace the look's colours.
  colorvalue backgroundcolor = nocolor;
  colorvalue textcolorfixed = nocolor;

  /// A window's frame colours and sparkle in place of the look's.
  colorvalue framecolor1 = nocolor;
  colorvalue framecolor2 = nocolor;
  int sparkleoverride = -1;

  icon_alignment iconalign = icon_alignment::centre;  ///< of the icons in a list
  tab_layout textlayout = tab_layout::none;           ///< of the texts in a list
};

/// How a control wishes to be laid out.
struct control_placement {
  int minwidth = 0;
  int minheight = 0;
  bool autoheight = false;
  bool optionflag = true;   ///< in a panel it takes a line of its own; else it sits beside its siblings
  int optionvalue = 0;      ///< its gap from the child before it in the row
  int optionvalue2 = 0;     ///< its vertical gap
  bool menuoption = false;  ///< a list takes its width from its items
  std::string pagename;     ///< the page of its panel that it makes up
};

/// How a window answers the user.
struct window_traits {
  bool resizable = false;
  bool raiseonpress = true;  ///< for floating and splash windows
  bool softclose = false;    ///< its modal run ends when another window becomes active, whatever the settings say
  bool okkey = false;        ///< Enter closes it with `dialog_accepted`
  bool cancelkey = false;    ///< Esc closes it with `dialog_cancelled`
};

/// The results with which the window system ends a dialog. A modal run takes any value above
/// `dialog_cancelled` for OK.
inline constexpr int dialog_cancelled = 0;
inline constexpr int dialog_accepted = 1;

/// The command that a control reported last. A window's `reportvalue` is its result: above
/// `dialog_cancelled` means OK.
struct command_report {
  int reportvalue = 0;
  std::string reportcommand;
  colorvalue reportcode = nocolor;
};

/// Controls that belong with this one.
struct control_links {
  control_ref<> linkpanel;
  control_ref<> linkkwp;
  control_ref<> linkfirst;
  control_ref<> linksecond;

  friend bool operator==(const control_links&, const control_links&) = default;
};

/// A popup menu while it is being filled.
struct menu_request {
  std::string name;  ///< which of the control's menus is asked for, in lower case; empty for its main one
  tstr8 list;        ///< a menu list that has been begun
  std::string key;   ///< when set, the menu reopens where the user last picked under this key
  select_style style = select_style::single;
};

/// One of the files that were dropped together. For a folder, both texts are its path with a closing "/".
struct dropped_file {
  std::string folder;
  std::string name;  ///< the whole path, byte for byte
  int index = 0;
  int count = 1;
};

/// The handlers through which an owner adapts a control without deriving from it. Any of them may run a modal loop,
/// replace itself, or free the control.
struct control_events {
  using menu_filler = std::function<void(menu_request& menu)>;
  /// Answers whether the pick was handled.
  using menu_handler = std::function<bool(std::string_view menu_name, const command_report& pick)>;

  std::function<void()> ontimer;  ///< on every step of the system timer
  std::function<void()> onchange;
  std::function<void()> onlayout;
  std::function<void(control_canvas& target)> onpaint;       ///< replaces the default paint
  std::function<bool(const input_state& input)> onaction;    ///< answers whether the action was handled
  std::function<bool(const dropped_file& file)> ondropfile;  ///< answers whether to go on with the next file
  std::function<int(int width)> onprefheight;
  std::function<void(colorvalue& color)> onbackcolor;
  std::function<void()> onokkey;  ///< for a dialog with `okkey`: Enter runs this, and does not close it

  menu_filler onmenufill;  ///< before the control's own items
  menu_filler onmenufillafter;
  menu_filler onmenufilllast;
  menu_handler onmenucommand;  ///< before the control's own `menucommand`
  menu_handler onmenucommandafter;
  menu_handler onmenucommandlast;
  std::function<void()> onmenuclose;
};

/// A text that a control shows, and where.
struct shown_caption {
  std::string text;
  rect area;  ///< in the control's coordinates
  bool enabled = true;
};

}  // namespace orvin
