#include "windowing/panels/scrollbar/scrollbar.h"

#include <algorithm>
#include <utility>

#include "core/numbers.h"
#include "core/system/main_loop.h"
#include "look/applied.h"
#include "look/zoom.h"
#include "windowing/control_canvas.h"
#include "windowing/panels/scrollbar/scrollbar_geometry.h"
#include "windowing/system.h"

namespace orvin {
namespace {

constexpr int hold_delay = 500;

/// The pause between two steps of a held arrow, which shrinks steadily for twenty seconds.
std::int64_t repeat_interval(std::int64_t held_for) {
  constexpr std::int64_t shortest = 10;
  constexpr std::int64_t slack = 160;
  constexpr std::int64_t ramp = 20000;
  return shortest + divide_rounded(slack * (ramp - clampint64(held_for, 0, ramp)), ramp);
}

}  // namespace

tbasicscrollbar::tbasicscrollbar(control_owner owner, scrollbar_options options)
    : tbasiccontrol(owner), options_(std::move(options)) {
  setheight(5);
}

bool tbasicscrollbar::setrangeex(scroll_range range, bool notify) {
  range.maximum = std::max(range.maximum, range.minimum);
  range.position = std::clamp(range.position, range.minimum, range.maximum);
  if (!changeint(range_, range)) return false;
  markactivity();
  requestpaint();
  if (notify) fireevent(options_.onscroll);
  return true;
}

int tbasicscrollbar::adjuststep(int step) const {
  return options_.onstep ? fireevent(options_.onstep, step) : step;
}

scrollbar_geometry tbasicscrollbar::geometry() const {
  return measure_scrollbar(
      {.size = bounds().size(), .border = borderwidth(), .vertical = options_.vertical, .minimal = highlighted()},
      range_);
}

bool tbasicscrollbar::highlighted() const {
  return style().highlighted || applied().minimalscroll;
}

int tbasicscrollbar::thickness() const {
  return 2 * borderwidth() + applytouchsize(scrollbarsize(), touchsize());
}

int tbasicscrollbar::prefwidth() {
  return std::max(options_.vertical ? thickness() : width(), placement().minwidth);
}

int tbasicscrollbar::prefheight(int /*width*/) {
  return std::max(options_.vertical ? height() : thickness(), placement().minheight);
}

bool tbasicscrollbar::action(const input_state& input) {
  const bool handled = options_.handleskeys || input.buttondown || input.releasing();
  if (options_.handleskeys && enabled()) follow_wheel_and_keys(input);
  follow_pointer(input);
  fireevent(events().onaction, input);
  return handled;
}

void tbasicscrollbar::move_by(std::int64_t distance) {
  setposition(saturate_int(range_.position + distance));
}

std::optional<int> tbasicscrollbar::step_of(key_code key) const {
  switch (key) {
    case key_code::left:
    case key_code::up: return -1;
    case key_code::right:
    case key_code::down: return 1;
    case key_code::page_up: return -options_.largestep;
    case key_code::page_down: return options_.largestep;
    default: return std::nullopt;
  }
}

void tbasicscrollbar::follow_wheel_and_keys(const input_state& input) {
  move_by(-std::int64_t{input.wheeldelta} * options_.wheelstep);
  if (input.currentkey == key_code::home) setposition(range_.minimum);
  if (input.currentkey == key_code::end) setposition(range_.maximum);
  if (const std::optional<int> step = step_of(input.currentkey)) move_by(adjuststep(*step));
}

tbasicscrollbar::bar_part tbasicscrollbar::part_at(point where) const {
  const scrollbar_geometry parts = geometry();
  if (parts.first.area.contains(where)) return bar_part::first_arrow;
  if (parts.second.area.contains(where)) return bar_part::second_arrow;
  return parts.trackrect.contains(where) ? bar_part::track : bar_part::none;
}

void tbasicscrollbar::follow_pointer(const input_state& input) {
  if (input.pressing()) {
    repeatcheck_ = holdstart_ = msclock() + hold_delay;
    dragstart_ = range_.position;
    part_ = enabled() && input.leftbutton() ? part_at(downpoint()) : bar_part::none;
  } else if (input.releasing()) {
    if (!input.dragged) step_held_arrow();
    part_ = bar_part::none;
  } else if (input.buttondown && input.moving && part_ == bar_part::track) {
    const point travel = input.pointerpoint - input.presspoint;
    setposition(round_to_int(dragstart_ + geometry().dragratio * (options_.vertical ? travel.y : travel.x)));
  }
}

void tbasicscrollbar::step_held_arrow() {
  if (part_ == bar_part::first_arrow) move_by(adjuststep(-options_.smallstep));
  if (part_ == bar_part::second_arrow) move_by(adjuststep(options_.smallstep));
}

void tbasicscrollbar::repeat_held_arrow() {
  // A dialog or a lost focus can end a press without a release.
  if (!system().input().buttondown || !enabled()) part_ = bar_part::none;
  const std::int64_t now = msclock();
  if (part_ == bar_part::none || now < repeatcheck_) return;
  repeatcheck_ = now + repeat_interval(now - holdstart_);
  step_held_arrow();
}

void tbasicscrollbar::timer() {
  const shown_state now = {highlighted(), hovered(), options_.vertical, style().standardlook, borderwidth()};
  if (changeint(signature_, now)) requestpaint();
  repeat_held_arrow();
}

void tbasicscrollbar::paint(control_canvas& target) {
  const paint_info& info = target.info();
  const tvirtualinfo& entry = *info.entry;
  const bool minimal = highlighted();
  const bool usable = enabled() && range_.minimum < range_.maximum;
  const bool hot = usable && hovered();
  const colorvalue track = usable || minimal ? entry.background : entry.disable;
  const colorvalue outline = hot ? entry.highlight : shadecolor(track, usable ? -30 : -5);
  const scrollbar_geometry parts = geometry();

  target.fillrect(info.local, track, square_corners);
  for (const scrollbar_arrow& arrow : {parts.first, parts.second}) {
    target.drawicon(arrow.icon_at, arrow.icon, usable ? entry.text : entry.text_disable);
  }
  target.drawoutline(parts.groove, outline);
  target.drawbox(parts.thumbrect, {.color = outline}, {.color = hot ? entry.highlight : nocolor});
  if (!minimal && info.borderwidth > 0) {
    target.drawborder(info.local, {.color = info.border, .color2 = shadecolor(track, -20)},
                      {.bands = info.borderwidth});
  }
}

tbasicscrollbar& addscrollbar(tbasiccontrol& parent, std::string_view hint, bool own_line) {
  auto& bar = parent.add<tbasicscrollbar>();
  bar.sethint(hint);
  bar.placement().optionflag = own_line;
  return bar;
}

}  // namespace orvin
