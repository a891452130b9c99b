#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/icon_id.h"
#include "imaging/image.h"
#include "windowing/control.h"
#include "windowing/panels/look_watch.h"

namespace orvin {

/// Which of the four standard buttons a title bar shows.
enum class button_set { none = 0, close_only = 1, all = 2 };

struct head_button {
  icon_id icon = icon_id::none;
  std::string letter;  ///< its `buttoncommand`
  std::string hint;
  bool enabled = true;
  bool visible = true;
};

/// A window's title bar: icon, caption and buttons. Dragging it moves the window, or for the main window the host.
/// Without a caption of its own it shows the program's name.
class tbasichead : public tbasiccontrol {
public:
  /// The slots of the standard buttons.
  static constexpr int menuslot = 0;
  static constexpr int minslot = 1;
  static constexpr int maxslot = 2;
  static constexpr int closeslot = 3;

  explicit tbasichead(control_owner owner);

  /// Shown right after the caption.
  [[nodiscard]] const std::string& title() const { return title_; }
  void settitle(std::string_view title);
  void seticon(icon_id icon);
  void setbuttons(button_set buttons);

  /// The new button's slot; nothing for one without an icon, and for a tenth.
  std::optional<int> addbutton(head_button button);
  [[nodiscard]] bool validslot(int slot) const;
  void setbuttonicon(int slot, icon_id icon);
  [[nodiscard]] std::string buttonhint(int slot) const;
  [[nodiscard]] bool buttonshown(int slot) const;
  /// Where the button takes clicks, in the bar's coordinates; empty while it is not shown.
  [[nodiscard]] rect buttonrect(int slot) const;
  [[nodiscard]] std::optional<int> hittest(point where) const;

  /// "i" shows the program menu, "-" minimises, "+" maximises or restores, "n" restores, "x" closes. A letter whose
  /// button is not in the set does nothing.
  void buttoncommand(std::string_view letter);

  /// In zoom units, without the border.
  [[nodiscard]] static int barheight();

  [[nodiscard]] int prefheight(int width) override;
  /// The title, and each button under its hint.
  [[nodiscard]] std::vector<shown_caption> captions() const override;
  bool action(const input_state& input) override;

protected:
  void timer() override;
  void paint(control_canvas& target) override;
  void fillmenu(menu_request& menu) override;
  bool menucommand(std::string_view menu_name, const command_report& pick) override;

private:
  struct bar_colors;

  [[nodiscard]] int button_count() const { return static_cast<int>(buttons_.size()); }
  [[nodiscard]] const head_button& button(int slot) const { return buttons_[static_cast<std::size_t>(slot)]; }
  [[nodiscard]] std::string shown_text() const;
  [[nodiscard]] bool in_active_window() const;
  [[nodiscard]] bool in_main_window() const;
  void close_window();
  void run_host_command(std::string_view letter);
  void sync_buttons();

  void handlepointer(const input_state& input);
  void begin_press(const input_state& input);
  void drag_window(const input_state& input, const rect& wanted);
  void finish_press(const input_state& input);

  [[nodiscard]] bar_colors colors(const paint_info& info) const;
  [[nodiscard]] rect icon_area() const;
  [[nodiscard]] rect text_area() const;
  void paint_text(control_canvas& target, colorvalue color) const;
  void paint_button(control_canvas& target, int slot, const bar_colors& colors) const;

  button_set buttonset_ = button_set::close_only;
  std::vector<head_button> buttons_;
  icon_id iconnumber_ = icon_id::none;
  tbasicimage iconimage_;
  colorvalue iconcolor_ = nocolor;  ///< the icon's transparent colour
  std::string title_;

  std::optional<int> pressedslot_;
  std::optional<int> hoverslot_;
  std::optional<rect> dragorigin_;  ///< of the window or the host, while a press may move it
  bool shown_active_ = false;
  look_watch signature_;
  [[no_unique_address]] instance_counter<object_kind::head> counter_;
};

}  // namespace orvin
