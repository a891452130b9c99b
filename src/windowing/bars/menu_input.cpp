// How a list answers keys, wheel and pointer.
#include <algorithm>
#include <cstdlib>

#include "core/numbers.h"
#include "windowing/bars/menu.h"
#include "windowing/modal.h"
#include "windowing/system.h"

namespace orvin {
namespace {

/// With multiple selection, a drag that starts this far toward the scroll bar scrolls.
constexpr int scroll_zone_percent = 80;

}  // namespace

bool tbasicmenu::shortcut(const input_state& input) {
  action(input);
  return true;
}

bool tbasicmenu::action(const input_state& input) {
  if (input.wheeldelta != 0) {
    resetidle();
    settop(top_ - input.wheeldelta);
  } else if (input.currentkey != key_code::none) {
    resetidle();
    follow_key(input);
  } else {
    follow_pointer(input);
  }
  if (isusable()) rightclickmenu();
  if (isusable()) fireevent(events().onaction, input);
  return true;
}

// Keys

std::optional<int> tbasicmenu::cursor() const {
  if (hover_ || selectstyle_ == select_style::menu || selcount_ == 0) return hover_;
  return current_;
}

std::optional<int> tbasicmenu::key_target(key_code key) const {
  const std::optional<int> from = cursor();
  const int last = last_in_view();
  const auto step = [&](int distance) { return from ? std::clamp(*from, top_, last) + distance : top_; };
  switch (key) {
    case key_code::tab:
    case key_code::right:
    case key_code::down: return step(1);
    case key_code::left:
    case key_code::up: return step(-1);
    case key_code::home: return 0;
    case key_code::end: return itemcount_ - 1;
    case key_code::page_up: return from == top_ ? top_ - rows_in_view() : top_;
    case key_code::page_down: return from == last ? last + rows_in_view() : last;
    default: return std::nullopt;
  }
}

void tbasicmenu::follow_key(const input_state& input) {
  if (itemcount_ == 0) return;
  const key_code key = input.currentkey;
  if (key == key_code::shift_down) {
    anchor_ = cursor().value_or(0);
  } else if (key == key_code::enter || key == key_code::space) {
    pick_by_key(input);
  } else if (const std::optional<int> target = key_target(key)) {
    const int index = clamp_index(*target);
    move_cursor(index, input.shiftdown);
    if (selectstyle_ != select_style::menu && !options_.closeonpick) pick(index, input);
  } else if (const std::optional<char> letter = key_character(key); letter && key > key_code::space) {
    type_ahead(*letter, input);
  }
}

void tbasicmenu::pick_by_key(const input_state& input) {
  const bool enter = input.currentkey == key_code::enter;
  // In a list that stays open, Enter is the dialog's unless an item is pointed at.
  const std::optional<int> index = enter && !options_.closeonpick ? hover_ : cursor();
  if (!index || !pickable(*index)) return;
  // So it is where a pick would do nothing, or no key could accept a dialog once an arrow has moved in its list.
  if (enter && !options_.closeonpick && !options_.onpick && selected(*index)) return;
  if (enter) {
    system().keep_dialog_open();
  } else {
    select(*index);
  }
  pick(*index, input);
}

void tbasicmenu::type_ahead(char letter, const input_state& input) {
  if (selectstyle_ == select_style::menu) return;
  const std::optional<int> index = findprefix(std::string(1, letter));
  if (!index) return;
  move_cursor(*index, false);
  pick(*index, input);
}

void tbasicmenu::move_cursor(int index, bool extend) {
  point_at(index);
  scroll_into_view(index);
  if (extend && selectstyle_ == select_style::multiple) {
    select_from_anchor(index);
  } else {
    select(index);
  }
}

// The pointer

void tbasicmenu::follow_pointer(const input_state& input) {
  const bool selecting = selectstyle_ == select_style::multiple && !dragscroll_;
  if (input.pressing()) {
    begin_press(input);
  } else if (input.releasing()) {
    if (!input.leftbutton() || (input.dragged && !selecting)) return;
    settop(presstop_);
    if (hover_) pick(*hover_, input);
  } else if (input.moving && !input.buttondown) {
    if (selectstyle_ != select_style::multiple) point_at(pointerinside() ? itemat(movepoint()) : std::nullopt);
  } else if (input.moving && selecting) {
    point_at(itemat(movepoint()));
    if (hover_ && input.leftbutton()) select_from_anchor(*hover_);
  } else if (input.moving && input.dragged) {
    settop(presstop_ + (downpoint().y - movepoint().y) / rowheight());
  }
}

void tbasicmenu::begin_press(const input_state& input) {
  dragscroll_ = selectstyle_ != select_style::multiple || downpoint().x >= scrollbar_left() * scroll_zone_percent / 100;
  presstop_ = top_;
  point_at(itemat(downpoint()));
  anchor_ = hover_.value_or(0);
  if (hover_ && input.leftbutton() && !dragscroll_) select(*hover_);
}

void tbasicmenu::point_at(std::optional<int> index) {
  const std::optional<list_item> pointed = index ? item(*index) : std::nullopt;
  setdynamichint(pointed ? pointed->help : std::string());
  sethover(index);
  if (hover_ && selectstyle_ == select_style::menu) select(*hover_);
}

void tbasicmenu::select_from_anchor(int index) {
  const int anchor = clamp_index(anchor_);
  select(std::min(anchor, index), std::abs(index - anchor) + 1);
}

// Picking

bool tbasicmenu::pickable(int index) const {
  const std::optional<list_item> candidate = item(index);
  return candidate && candidate->enabled && !candidate->title;
}

void tbasicmenu::pick(int index, const input_state& input) {
  const std::optional<list_item> picked = pickable(index) ? item(index) : std::nullopt;
  if (!picked) return;
  if (!selected(index)) select(index);
  report() = {.reportvalue = picked->value, .reportcommand = picked->command, .reportcode = picked->color};

  // Read now: a handler that runs a dialog clears the input.
  const bool doubleclick = input.doubleclick;
  fireevent(options_.onpick, *this);
  if (doubleclick && isusable()) fireevent(options_.ondoublepick, *this);
  if (options_.closeonpick && isusable()) menupopupdone(*this);
}

}  // namespace orvin
