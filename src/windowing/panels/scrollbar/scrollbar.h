#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "windowing/control.h"

namespace orvin {

struct scrollbar_geometry;

/// A position, and the range that it lies in.
struct scroll_range {
  int position = 0;
  int minimum = 0;
  int maximum = 0;

  friend bool operator==(const scroll_range&, const scroll_range&) = default;
};

struct scrollbar_options {
  bool vertical = true;
  bool handleskeys = true;  ///< off leaves the wheel and the keys to the bar's parent

  /// Positions for a notch of the wheel, a click on an arrow, and a page key.
  int wheelstep = 1;
  int smallstep = 1;
  int largestep = 10;

  std::function<void()> onscroll = {};       ///< the position or the range has changed
  std::function<int(int step)> onstep = {};  ///< gives the step to take for that of a key or an arrow
};

/// A scroll bar. An arrow steps when clicked and repeats, ever faster, when held. A drag anywhere in the track moves
/// the position from where it was.
class tbasicscrollbar : public tbasiccontrol {
public:
  explicit tbasicscrollbar(control_owner owner, scrollbar_options options = {});

  [[nodiscard]] scrollbar_options& options() { return options_; }
  [[nodiscard]] const scrollbar_options& options() const { return options_; }

  [[nodiscard]] int position() const { return range_.position; }
  [[nodiscard]] int minimum() const { return range_.minimum; }
  [[nodiscard]] int maximum() const { return range_.maximum; }

  /// Raises the maximum to the minimum and clamps the position; true when that changed anything. Only with `notify`
  /// does a change fire `onscroll`.
  bool setrangeex(scroll_range range, bool notify);
  void setrange(int position, int minimum, int maximum) { setrangeex({position, minimum, maximum}, true); }
  void setposition(int position) { setrange(position, range_.minimum, range_.maximum); }
  using tbasiccontrol::setposition;

  /// The step as `onstep` wants it.
  [[nodiscard]] int adjuststep(int step) const;

  /// Where the arrows, the track and the thumb are now: see "windowing/panels/scrollbar/scrollbar_geometry.h".
  [[nodiscard]] scrollbar_geometry geometry() const;

  /// Whether the bar has its minimal look, without arrows and border.
  [[nodiscard]] bool highlighted() const override;
  [[nodiscard]] int prefwidth() override;
  [[nodiscard]] int prefheight(int width) override;
  bool action(const input_state& input) override;

protected:
  void timer() override;
  void paint(control_canvas& target) override;

private:
  enum class bar_part { none, first_arrow, second_arrow, track };

  struct shown_state {
    bool minimal = false;
    bool hovered = false;
    bool vertical = false;
    bool standardlook = false;
    int borderwidth = 0;

    friend bool operator==(const shown_state&, const shown_state&) = default;
  };

  [[nodiscard]] int thickness() const;
  [[nodiscard]] bar_part part_at(point where) const;
  [[nodiscard]] std::optional<int> step_of(key_code key) const;
  void move_by(std::int64_t distance);
  void follow_wheel_and_keys(const input_state& input);
  void follow_pointer(const input_state& input);
  void step_held_arrow();
  void repeat_held_arrow();

  scrollbar_options options_;
  scroll_range range_;
  bar_part part_ = bar_part::none;  ///< what the press hit
  int dragstart_ = 0;
  std::int64_t holdstart_ = 0;
  std::int64_t repeatcheck_ = 0;
  shown_state signature_;
  [[no_unique_address]] instance_counter<object_kind::toolbar> counter_;
};

/// With `own_line` the bar takes a whole line of its panel; else it sits beside its siblings.
tbasicscrollbar& addscrollbar(tbasiccontrol& parent, std::string_view hint = {}, bool own_line = true);

}  // namespace orvin
