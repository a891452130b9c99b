#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/containers/bytes.h"
#include "core/containers/tstr8.h"
#include "windowing/control.h"
#include "windowing/menu_list.h"

namespace orvin {

class tbasicmenu;
class tbasicscrollbar;

/// An item as a list shows it.
struct list_item : menu_item {
  std::string shown;  ///< drawn in place of the caption, unless it is empty
  tab_layout textlayout = tab_layout::none;

  [[nodiscard]] const std::string& shown_text() const { return shown.empty() ? caption : shown; }
};

/// The widest of each part of the rows, in pixels.
struct list_columns {
  int indent = 0;
  extent icon = {};
  int heading_icon = 0;
  int caption = 0;
  int heading = 0;
  int shortcut = 0;
};

struct menu_options {
  bool striped = false;     ///< every second row is lighter
  bool keeptop = false;     ///< new items leave the list scrolled as it was
  bool closeonpick = true;  ///< a pick ends the run of the list's window, with OK
  int visiblerows = 0;      ///< the most rows that the preferred height asks for; 0 for all
  /// From each of these items on, the captions are numbered from 1. An unused start is -1.
  std::array<int, 3> numberfrom = {-1, -1, -1};

  std::string reloadkey = {};   ///< `reload` selects the item whose command is the value of this setting
  bool followsettings = false;  ///< reloads when other settings have been loaded

  /// The picked item's value, command and colour are in the list's `report()`.
  std::function<void(tbasicmenu& list)> onpick = {};
  std::function<void(tbasicmenu& list)> ondoublepick = {};  ///< after `onpick`, for a double click
  /// Fills in an item of a virtual list. It comes empty and enabled, with the value 0.
  std::function<void(int index, list_item& item)> onitem = {};
};

/// A scrolling list with one item a row: the body of every popup menu, and the list of the dialogs. Its items come from
/// a menu list or, in a virtual list, from `onitem`. Either way only the rows in view are read.
///
/// A click, Enter or Space picks an item. In a list with a selection so does typing its first letter and, if the list
/// stays open, moving to it by a key.
class tbasicmenu : public tbasiccontrol {
public:
  explicit tbasicmenu(control_owner owner);

  [[nodiscard]] menu_options& options() { return options_; }
  [[nodiscard]] const menu_options& options() const { return options_; }

  [[nodiscard]] select_style selectstyle() const { return selectstyle_; }
  /// Also stripes the rows in every style but that of a menu, and makes a virtual list an ordinary one again.
  void setselectstyle(select_style style);

  // The items

  /// Copies an ended menu list. The same list again changes nothing.
  void load(byte_view list);
  /// Makes this a virtual list with a single selection.
  void setvirtual(int count);
  void setvirtualcount(int count);

  [[nodiscard]] int itemcount() const { return itemcount_; }
  [[nodiscard]] std::optional<list_item> item(int index) const;

  /// The first item with exactly that text, or else the first that differs from it only in case.
  [[nodiscard]] std::optional<int> findcommand(std::string_view command) const;
  [[nodiscard]] std::optional<int> findcaption(std::string_view caption) const;
  /// The next item after the current one, going round, whose shown text begins that way in any case.
  [[nodiscard]] std::optional<int> findprefix(std::string_view prefix) const;

  // The selection. Indexes are clamped.

  /// The first selected item; 0 in an empty list.
  [[nodiscard]] int current() const { return current_; }
  /// 0 until something is selected, and above 1 only in a multiple selection.
  [[nodiscard]] int selcount() const { return selcount_; }
  [[nodiscard]] bool selected(int index) const { return index >= current_ && index - current_ < selcount_; }
  /// True when the selection changed.
  bool select(int index, int length = 1);
  /// Selects one item and scrolls it into view.
  void selectshow(int index);
  /// Selects and shows the item that `reloadkey` names, or else the first. Does nothing without a key.
  void reload();

  /// The item under the pointer or the keyboard's cursor.
  [[nodiscard]] std::optional<int> hover() const { return hover_; }
  void sethover(std::optional<int> index);

  // Scrolling and geometry, in the list's coordinates

  /// The first item in view.
  [[nodiscard]] int toprow() const { return top_; }
  void settop(int index);
  /// How many whole rows fit; at least 1.
  [[nodiscard]] int rows_in_view() const;
  [[nodiscard]] int rowheight() const;
  /// Empty for an item that is not in view.
  [[nodiscard]] rect rowrect(int index) const;
  /// With multiple selection, the row in view that is nearest.
  [[nodiscard]] std::optional<int> itemat(point where) const;
  [[nodiscard]] const list_columns& columns() const { return columns_; }
  [[nodiscard]] tbasicscrollbar& scrollbar() const { return scrollbar_; }

  bool setbounds(const rect& bounds) override;
  [[nodiscard]] int prefheight(int width) override;
  [[nodiscard]] int prefwidth() override;
  /// The rows in view, without their numbers.
  [[nodiscard]] std::vector<shown_caption> captions() const override;
  /// Takes every shortcut key as an ordinary key.
  bool shortcut(const input_state& input) override;
  bool action(const input_state& input) override;

protected:
  void timer() override;
  void layout() override;
  void paint(control_canvas& target) override;

private:
  [[nodiscard]] int clamp_index(int index) const;
  [[nodiscard]] int last_top() const;
  [[nodiscard]] int last_in_view() const;
  [[nodiscard]] std::optional<int> find_text(std::string menu_item::*field, std::string_view text) const;
  void measure_columns();
  void take_items(int count);
  void scroll_into_view(int index);
  [[nodiscard]] int scrollbar_left() const;

  [[nodiscard]] std::optional<int> cursor() const;
  [[nodiscard]] std::optional<int> key_target(key_code key) const;
  void follow_key(const input_state& input);
  void pick_by_key(const input_state& input);
  void type_ahead(char letter, const input_state& input);
  void move_cursor(int index, bool extend);
  void follow_pointer(const input_state& input);
  void begin_press(const input_state& input);
  void point_at(std::optional<int> index);
  void select_from_anchor(int index);
  [[nodiscard]] bool pickable(int index) const;
  void pick(int index, const input_state& input);

  menu_options options_;
  select_style selectstyle_ = select_style::menu;
  tbasicscrollbar& scrollbar_;

  tstr8 items_;
  bool isvirtual_ = false;
  int itemcount_ = 0;
  list_columns columns_;
  int measured_apply_ = 0;  ///< the `applycount` of the look that the columns were measured in

  int top_ = 0;
  int current_ = 0;
  int selcount_ = 0;
  std::optional<int> hover_;

  int anchor_ = 0;  ///< the fixed end of a range
  int presstop_ = 0;
  bool dragscroll_ = false;  ///< dragging from this press scrolls and does not select

  int settingsgen_ = 0;
  bool blinkseen_ = false;
  bool flashshown_ = false;
  [[no_unique_address]] instance_counter<object_kind::menu> counter_;
};

/// A list with a single selection that stays open, and asks for at most `visiblerows` rows (0 for all). With a
/// `reloadkey` its selection follows that setting.
tbasicmenu& addmenu(tbasiccontrol& parent, std::string_view hint, byte_view list, int visiblerows,
                    std::string_view reloadkey = {});

}  // namespace orvin
