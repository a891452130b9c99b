#include "controls/values/int.h"

#include <algorithm>
#include <array>
#include <utility>

#include "controls/values/value_text.h"
#include "core/numbers.h"
#include "core/system/main_loop.h"
#include "core/text/text.h"
#include "look/applied.h"
#include "windowing/control_canvas.h"
#include "windowing/system.h"

namespace orvin {
namespace {

constexpr int text_margin = 5;
constexpr int text_gap = 2;
constexpr int touch_button_width = 32;
constexpr int check_interval = 250;

/// For how long a step button is held before it repeats.
constexpr int repeat_delay = 2000;

/// The longer it is held, the faster it repeats. All in milliseconds.
struct repeat_pace {
  int held_up_to;
  int interval;
};
constexpr repeat_pace repeat_paces[] = {{7000, 300}, {20000, 100}};
constexpr int fastest_repeat_interval = 50;

int repeat_interval(std::int64_t held) {
  for (const repeat_pace& pace : repeat_paces) {
    if (held <= pace.held_up_to) return pace.interval;
  }
  return fastest_repeat_interval;
}

}  // namespace

// The value

int tbasicint::value() const {
  const int held = options_.onvalueget ? fireevent(options_.onvalueget, def_, provider_access::read) : storedvalue_;
  return clampint(held, min_, max_);
}

void tbasicint::storevalue(int value) {
  const int clamped = clampint(value, min_, max_);
  requestpaint();
  if (options_.onvalueget) {
    fireevent(options_.onvalueget, clamped, provider_access::write);
  } else {
    storedvalue_ = clamped;
  }
}

void tbasicint::setrangekey(int_range range, std::string_view key) {
  const call_scope scope(*this);
  if (!key.empty()) {
    bindkey_ = key;
    range.value = getsettingint(bindkey_);
  }
  orderints(range.min, range.max);
  range.def = clampint(range.def, range.min, range.max);
  range.value = clampint(range.value, range.min, range.max);

  const int_range before = {min_, max_, def_, value()};
  if (range == before) return;
  min_ = range.min;
  max_ = range.max;
  def_ = range.def;
  requestpaint();

  // The new range alone may have moved the value, or may have uncovered a held one that the old range cut off.
  if (range.value == before.value && range.value == value()) return;
  storevalue(range.value);
  note_value_change();
  fireevent(options_.onvaluechange, value());
}

void tbasicint::reload() {
  if (!bindkey_.empty()) setvalue(getsettingint(bindkey_));
}

void tbasicint::move_by(std::int64_t distance) {
  if (enabled()) setvalue(saturate_int(value() + distance));
}

std::string tbasicint::valuetext() const {
  if (!options_.showvalue) return caption();
  if (options_.format == value_format::plain && options_.onvaluetext) return fireevent(options_.onvaluetext, caption());
  return caption() + " " + formatted_value(value(), options_);
}

// The parts

int tbasicint::step_of(part kind) const {
  switch (kind) {
    case part::more: return options_.stepmore;
    case part::more2: return options_.stepmore2;
    case part::less: return options_.stepless;
    case part::less2: return options_.stepless2;
    default: return 0;
  }
}

bool tbasicint::offers(part kind) const {
  if (kind == part::def) return options_.showdef;
  return options_.showmore2 || (kind != part::more2 && kind != part::less2);
}

std::string tbasicint::button_caption(part kind) const {
  const std::string step = formatted_step(step_of(kind), options_.format);
  switch (kind) {
    case part::more: return textordefault(options_.captionmore, "+" + step);
    case part::more2: return textordefault(options_.captionmore2, "+" + step);
    case part::less: return textordefault(options_.captionless, step);
    case part::less2: return textordefault(options_.captionless2, step);
    default: return textordefault(options_.captiondef, formatted_step(def_, options_.format));
  }
}

std::vector<tbasicint::button> tbasicint::buttons() const {
  // Each from right to left. The first that fits beside the text is shown.
  static const std::array<std::vector<part>, 4> choices = {{
      {part::more2, part::less2, part::def, part::more, part::less},
      {part::def, part::more, part::less},
      {part::more, part::less},
      {part::def},
  }};

  const paint_info look = paintinfo();
  const int gap = 2 * zoomunit();
  const int least_width = applied().touch ? touch_button_width * zoomunit() : 0;
  const std::string text = valuetext();
  const int text_end = look.inner.left + text_margin + (text.empty() ? 0 : fonttextwidth(look.font, text) + text_gap);

  for (const std::vector<part>& choice : choices) {
    std::vector<button> row;
    int right = look.inner.right;
    for (const part kind : choice) {
      if (!offers(kind)) continue;
      const std::string label = button_caption(kind);
      const int width = std::max(fonttextwidth(look.font, " " + label + " "), least_width);
      const rect area = rect::at({right - gap - width, look.inner.top + 1}, {width, lookrowheight() - gap});
      row.push_back({kind, {label, area, enabled()}});
      right = area.left - gap;
    }
    if (text_end < right) return row;
  }
  return {};
}

tbasicint::part tbasicint::part_at(point where) const {
  for (const button& each : buttons()) {
    if (each.face.area.contains(where)) return each.kind;
  }
  return part::bar;
}

rect tbasicint::rectbar() const {
  const rect inner = localrect().inset(borderwidth());
  const int zoom = zoomunit();
  const int floor = inner.bottom - 1;
  return {inner.left + 2 * zoom, floor - lookrowheight() + 2 * zoom, inner.right - 2 * zoom, floor - zoom};
}

int tbasicint::prefheight(int /*width*/) {
  return height_of_rows(2, 2);
}

std::vector<shown_caption> tbasicint::captions() const {
  std::vector<shown_caption> shown = {{valuetext(), rectbar(), enabled()}};
  for (const button& each : buttons()) shown.push_back(each.face);
  return shown;
}

// Input

bool tbasicint::action(const input_state& input) {
  const bool turned = input.wheeldelta != 0 && enabled();
  if (turned) move_by(-std::int64_t{input.wheeldelta});
  const bool took_key = take_key(input.currentkey);
  take_pointer(input);
  fireevent(events().onaction, input);
  return turned || took_key;
}

bool tbasicint::take_key(key_code key) {
  switch (key) {
    case key_code::left:
    case key_code::up: move_by(-1); break;
    case key_code::right:
    case key_code::down: move_by(1); break;
    case key_code::home: move_by(std::int64_t{min_} - value()); break;
    case key_code::end: move_by(std::int64_t{max_} - value()); break;
    case key_code::page_up: move_by(options_.stepless2); break;
    case key_code::page_down: move_by(options_.stepmore2); break;
    default: return false;
  }
  return true;
}

void tbasicint::take_pointer(const input_state& input) {
  if (input.pressing()) {
    pressvalue_ = value();
    pressedpart_ = part_at(downpoint());
    repeatdue_ = 0;
    requestpaint();
  } else if (input.buttondown && input.moving && pressedpart_ == part::bar) {
    const std::int64_t span = std::int64_t{max_} - min_ + 1;
    const int reach = std::max(width(), 1);
    const int travel = clampint(movepoint().x - downpoint().x, -reach, reach);
    move_by(pressvalue_ + divide_rounded(travel * span, reach) - value());
  } else if (input.releasing()) {
    const part released = std::exchange(pressedpart_, part::none);
    move_by(released == part::def ? std::int64_t{def_} - value() : step_of(released));
    requestpaint();
  }
}

// The timer

void tbasicint::timer() {
  value_control::timer();
  check_outside_changes();
  repeat_held_step();
}

void tbasicint::check_outside_changes() {
  if (msclock() < checkdue_) return;
  checkdue_ = msclock() + check_interval;
  if (options_.onvalueget && open_to_updates() && changeint(lastprovided_, value())) requestpaint();
  if (changetext(lastunit_, options_.unittext)) requestpaint();
}

void tbasicint::repeat_held_step() {
  if (pressedpart_ == part::none) return;
  const input_state& input = system().input();
  if (!input.buttondown) {
    // A dialog that opened meanwhile took the release.
    pressedpart_ = part::none;
    requestpaint();
    return;
  }

  const std::int64_t held = input.pressduration();
  if (held < repeat_delay || msclock() < repeatdue_) return;
  repeatdue_ = msclock() + repeat_interval(held);
  move_by(step_of(pressedpart_));
  requestpaint();
}

// Painting

bool tbasicint::looks_pressed() const {
  return system().input().pressduration() < repeat_delay || globalblink();
}

void tbasicint::paint(control_canvas& target) {
  const paint_info& look = target.info();
  paint_ground(target);
  target.drawtext({look.inner.left + text_margin, look.inner.top}, valuetext(), look.face_text, {.clip = look.inner});
  for (const button& each : buttons()) paint_button(target, each.face, each.kind == pressedpart_ && looks_pressed());
  paint_bar(target);
  paint_frame(target);
}

void tbasicint::paint_bar(control_canvas& target) const {
  const paint_info& look = target.info();
  const rect bar = rectbar();
  const std::int64_t span = std::max<std::int64_t>(std::int64_t{max_} - min_, 1);
  const std::int64_t filled = divide_rounded((std::int64_t{value()} - min_) * std::max(bar.width(), 1), span);
  const rect fill = rect::at(bar.origin(), {std::max(static_cast<int>(filled), 1), bar.height()});
  target.fillrect(fill, {.color = look.face_text, .color2 = look.raised, .shade = shadetexture()});
  target.drawoutline(bar, look.raised);
}

// Factories

tbasicint& addint(tbasiccontrol& parent, std::string_view caption, std::string_view hint, const int_range& range) {
  return addintcolor(parent, caption, hint, range, {});
}

tbasicint& addintcolor(tbasiccontrol& parent, std::string_view caption, std::string_view hint, const int_range& range,
                       std::string_view colorname) {
  return addintkey(parent, caption, hint, range, colorname, {});
}

tbasicint& addintkey(tbasiccontrol& parent, std::string_view caption, std::string_view hint, const int_range& range,
                     std::string_view colorname, std::string_view key) {
  auto& control = parent.add<tbasicint>();
  control.setcaption(caption);
  control.sethint(hint);
  control.style().colorname = colorname;
  control.setrangekey(range, key);
  return control;
}

}  // namespace orvin
