/*
 * Keeps the pointer's part of the shared input state: the press, how far it was dragged, and
 * whether the pointer has come to rest. A press starts clean through end_press, moves raise drag
 * flags that stay up, and a release leaves those flags for the handlers until the dispatcher calls
 * end_press.
 */
#include "windowing/input/pointer_tracker.h"

#include <algorithm>

#include "core/numbers.h"
#include "core/system/main_loop.h"
#include "look/applied.h"

namespace orvin {
namespace {

constexpr int double_click_time = 350;
constexpr int double_click_reach = 5;  // in zoom units
constexpr int settle_time = 1000;

bool lies_within(point first, point second, int reach) {
  return isnear(first.x, second.x, reach) && isnear(first.y, second.y, reach);
}

// With a zoom unit of 2 the reach is 10 pixels on each axis. A second press after 350 ms still
// counts, one after 351 does not.
bool is_double_click(const tinputaction& first, const tinputaction& second) {
  return first.button == second.button && second.time - first.time <= double_click_time &&
         lies_within(first.screen, second.screen, double_click_reach * zoomunit());
}

}  // namespace

std::int64_t input_state::pressduration() const {
  return buttondown ? std::max<std::int64_t>(msclock() - presstime, 0) : 0;
}

void pointer_tracker::press(const tinputaction& action) {
  end_press();
  state_.buttondown = true;
  state_.buttonkind = action.button;
  state_.presstime = action.time;
  // Must be worked out before lastpress_ is replaced below. A third quick press counts as a double
  // click again, being compared with the second.
  state_.doubleclick = lastpress_ && is_double_click(*lastpress_, action);
  state_.presspoint = state_.pointerpoint = action.position;
  state_.pressscreen = state_.pointerscreen = action.screen;
  lastpress_ = action;
}

void pointer_tracker::move(const tinputaction& action) {
  state_.pointerpoint = action.position;
  state_.pointerscreen = action.screen;

  const point travel = action.screen - state_.pressscreen;
  // The first move past the threshold fixes the axes. If that is 4, a travel of 6 across and 1
  // down sets draggedx alone, and going further down later does not set draggedy.
  if (state_.buttondown && !state_.dragged) {
    state_.draggedx = absint(travel.x) > drag_threshold();
    state_.draggedy = absint(travel.y) > drag_threshold();
    state_.dragged = state_.draggedx || state_.draggedy;
  }
  if (state_.buttondown && !state_.finedragged) {
    state_.finedraggedx = absint(travel.x) > fine_drag_threshold();
    state_.finedraggedy = absint(travel.y) > fine_drag_threshold();
    state_.finedragged = state_.finedraggedx || state_.finedraggedy;
  }
  // Small tremors do not restart the wait, so a hand that is nearly still counts as settled.
  if (!lies_within(action.screen, settlepoint_, zoomunit() + 1)) {
    settlepoint_ = action.screen;
    settletime_ = msclock() + settle_time;
    state_.pointermoved = true;
  }
}

void pointer_tracker::release(const tinputaction& action) {
  state_.pointerpoint = action.position;
  state_.pointerscreen = action.screen;
  state_.buttondown = false;
  state_.presstime = 0;
}

void pointer_tracker::abandon() {
  state_.buttondown = state_.doubleclick = false;
  state_.presstime = 0;
  state_.buttonkind = platform::button::none;
  // Marked as dragged out so that a handler can tell this from a click.
  state_.dragged = state_.draggedout = true;
  lastpress_.reset();
}

void pointer_tracker::end_press() {
  state_.buttondown = state_.pressdone = state_.doubleclick = false;
  state_.presstime = 0;
  state_.buttonkind = platform::button::none;
  state_.dragged = state_.draggedx = state_.draggedy = state_.draggedout = false;
  state_.finedragged = state_.finedraggedx = state_.finedraggedy = false;
  state_.hzone = horizontal_zone::none;
  state_.vzone = vertical_zone::none;
}

void pointer_tracker::resetpointer() {
  end_press();
  // Without this the next press could pair with a forgotten one as a double click.
  lastpress_.reset();
}

void pointer_tracker::settle() {
  if (msclock() >= settletime_) state_.pointermoved = false;
}

}  // namespace orvin
