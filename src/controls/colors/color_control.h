#pragma once

#include <functional>
#include <string_view>

#include "core/color.h"
#include "core/tracking.h"
#include "windowing/control.h"

namespace orvin {

struct color_options {
  /// The lower half shows shades of the colour, and a click takes the one under the pointer.
  bool pickmode = true;
  /// Without `pickmode` a left click opens the colour dialog. When this is off, it shows the menu.
  bool opendialog = true;
  std::function<void(colorvalue color)> oncolorchange = {};
};

/// A swatch of one colour. Dragging out of it takes a colour from anywhere on the screen.
class tbasiccolor : public tbasiccontrol {
public:
  explicit tbasiccolor(control_owner owner, std::string_view caption = {});

  [[nodiscard]] color_options& options() { return options_; }

  [[nodiscard]] colorvalue color() const { return color_; }
  void setcolor(colorvalue color);

  /// "copyhex", "copyrgb", "copynum", "paste" or "invert". Any other command does nothing.
  void runcommand(std::string_view command);
  /// Offers those commands in a popup menu.
  void colormenu();

  /// Where a press starts to pick a shade, in the control's coordinates; empty without `pickmode`.
  [[nodiscard]] rect pickrect() const;

  [[nodiscard]] int prefheight(int width) override;
  [[nodiscard]] int prefwidth() override;
  bool shortcut(const input_state& input) override;
  bool action(const input_state& input) override;

protected:
  void paint(control_canvas& target) override;

private:
  [[nodiscard]] rect shades_area() const;
  void paint_shades(control_canvas& target) const;
  void take_screen_color();
  void take_click(const input_state& release);

  color_options options_;
  colorvalue color_ = white_color;
  colorvalue basecolor_ = white_color;  ///< what the shades are made of; it holds still during a pick among them
  bool picking_ = false;
  [[no_unique_address]] instance_counter<object_kind::color> counter_;
};

/// With `own_line` off the swatch sits beside its siblings, `gap` pixels after the one before.
tbasiccolor& addcolor(tbasiccontrol& parent, std::string_view caption, std::string_view hint, bool own_line = true,
                      int gap = 0);

/// The colour that the first line of a text stands for: "#RGB", "#RRGGBB", "red,green,blue" or a colour value.
[[nodiscard]] colorvalue pasted_color(std::string_view text);

}  // namespace orvin
