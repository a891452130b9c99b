/*
 * Filters the host window's raw events into actions for the dispatcher. Each event passes through
 * take to the handler for its kind, and those that matter end in queue, which hurries the timer
 * and tells whether the action got in. What is remembered between events, such as the held button,
 * the modifiers last queued and the dialog keys that are down, decides whether the next event
 * yields an action at all.
 */
#include "windowing/input/host_input.h"

#include <utility>

#include "core/numbers.h"
#include "core/system/idle.h"
#include "core/text/codepage.h"
#include "windowing/system.h"
#include "windowing/system/system_timer.h"

namespace orvin {
namespace {

std::optional<key_code> dialog_key_of(platform::key key) {
  if (key == platform::key::enter) return key_code::enter;
  if (key == platform::key::escape) return key_code::escape;
  return std::nullopt;
}

}  // namespace

host_input::host_input(tbasicsystem& system, system_timer& timer, action_queue& queue)
    : system_(system), timer_(timer), queue_(queue) {
  // The handler holds this object's address, so the destructor has to clear it.
  system_.host().window().set_event_handler([this](const platform::event& event) { take(event); });
}

host_input::~host_input() {
  system_.host().window().set_event_handler({});
}

void host_input::take(const platform::event& event) {
  // Until the system is ready events are dropped, a close included.
  if (!system_.ready()) return;
  using platform::event_kind;
  switch (event.kind) {
    case event_kind::pointer_down: take_press(event); break;
    case event_kind::pointer_up: take_release(event); break;
    case event_kind::pointer_move: take_move(event); break;
    case event_kind::wheel: take_wheel(event); break;
    case event_kind::key_down: take_key(event, key_event_kind::down); break;
    case event_kind::key_up: take_key(event, key_event_kind::up); break;
    case event_kind::character: take_character(event); break;
    case event_kind::drop: queue({.kind = action_kind::drop, .position = event.position, .files = event.files}); break;
    case event_kind::focus_lost: take_focus_loss(); break;
    case event_kind::close: setcloserequest(); break;
    case event_kind::resize:
    case event_kind::expose:
      system_.refresh();
      timer_.hurry();
      break;
  }
}

void host_input::take_press(const platform::event& event) {
  markbuttoninput();
  system_.activate();
  // One button at a time: another that goes down meanwhile is ignored, and so is its release. The
  // button counts as held only once its press is queued, so a press lost to a full queue leaves no
  // lone release behind.
  if (heldbutton_ == platform::button::none && queue_pointer(action_kind::press, event)) heldbutton_ = event.button;
}

void host_input::take_release(const platform::event& event) {
  markbuttoninput();
  system_.activate();
  if (heldbutton_ == platform::button::none || heldbutton_ != event.button) return;
  heldbutton_ = platform::button::none;
  queue_pointer(action_kind::release, event);
}

void host_input::take_move(const platform::event& event) {
  // Compared on the screen: while the host is dragged it follows the pointer, which then stays put inside it.
  if (std::exchange(lastmouse_, event.screen_position) == event.screen_position) return;
  markmoveinput();
  queue_pointer(action_kind::move, event);
}

void host_input::take_wheel(const platform::event& event) {
  markwheelinput();
  // Each event is rounded by itself; a delta that rounds to zero is dropped, not carried over to
  // the next.
  const auto steps = static_cast<int>(divide_rounded(event.wheel_delta, platform::wheel_notch));
  if (steps != 0) queue({.kind = action_kind::wheel, .steps = steps});
}

void host_input::take_key(const platform::event& event, key_event_kind kind) {
  markkeyinput();
  // The first key event with Shift held anchors the slow pointer, later ones keep that anchor, and
  // one without Shift lets it go.
  pointer_.finemouse(event.modifiers.shift, event.screen_position);
  if (const std::optional<key_code> key = dialog_key_of(event.key)) {
    if (kind == key_event_kind::up) {
      held_dialog_keys_.erase(*key);
    } else if (held_dialog_keys_.insert(*key).second) {
      // Repeated downs of a held key stop at the set, so the dialog noted for the key is the one
      // on top when it first went down.
      queue({.kind = action_kind::dialog_key_down, .key = {.code = *key}});
    }
  }
  queue_key(kind, static_cast<int>(event.key), event.modifiers);
}

void host_input::take_character(const platform::event& event) {
  markkeyinput();
  if (const std::optional<char> typed = from_unicode(event.character)) {
    queue_key(key_event_kind::character, static_cast<unsigned char>(*typed), event.modifiers);
  }
}

void host_input::take_focus_loss() {
  pointer_.finemouse(false, {});
  held_dialog_keys_.clear();
  // Two separate statements, because a short-circuited test would leave the modifiers uncleared
  // whenever a button was held.
  const bool button_was_held = std::exchange(heldbutton_, platform::button::none) != platform::button::none;
  const bool modifier_was_held = std::exchange(keystate_, {}) != key_modifiers{};
  if (button_was_held || modifier_was_held) queue({.kind = action_kind::abandon});
}

void host_input::queue_key(key_event_kind kind, int key, const platform::modifier_keys& held) {
  const key_modifiers modifiers = {.shift = held.shift, .ctrl = held.control, .alt = held.alt};
  const std::optional<key_value> value = keyfromevent(kind, key, modifiers, keystate_);
  // keystate_ changes only when the key got in, so it stays what the queue was last told.
  if (value && queue({.kind = action_kind::key, .key = *value})) keystate_ = modifiers;
}

bool host_input::queue_pointer(action_kind kind, const platform::event& event) {
  // The slow pointer's lag is applied to the surface position too. With the anchor at x 100 and
  // the real pointer at 120, the reported x is 104, which is 16 back, so a surface x of 50 becomes
  // 34.
  const point reported = pointer_.readmouse(event.screen_position);
  return queue({.kind = kind,
                .time = event.time,
                .button = event.button,
                .position = event.position + (reported - event.screen_position),
                .screen = reported});
}

bool host_input::queue(tinputaction action) {
  // Done even if the action is then refused, since a full queue needs draining.
  timer_.hurry();
  return queue_.queueaction(std::move(action));
}

}  // namespace orvin
