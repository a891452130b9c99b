#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace orvin::platform {

enum class event_kind {
  pointer_down,  ///< also the second press of a double click
  pointer_up,
  pointer_move,
  wheel,
  key_down,    ///< repeats while the key is held
  key_up,      ///< comes once, and only for a key that went down in this window
  character,   ///< follows the `key_down` that typed it; Enter types 13; nothing else is typed with Ctrl or Alt held
  drop,        ///< files were dropped at `position`
  close,       ///< the user, the session or a signal asks the program to close; the window stays open
  focus_lost,  ///< releases of held keys may never arrive
  resize,      ///< the size or the state changed; ask the window for the new one
  expose,      ///< the window has come into view, and the host asks for a full paint
};

enum class button { none = 0, left = 1, middle = 2, right = 3 };

/// Keys by their virtual-key numbers. A letter or digit has the code of its capital: see `letter_key`.
enum class key {
  other = 0,
  backspace = 8,
  tab = 9,
  enter = 13,
  shift = 16,
  control = 17,
  alt = 18,
  escape = 27,
  space = 32,
  page_up = 33,
  page_down = 34,
  end = 35,
  home = 36,
  left = 37,
  up = 38,
  right = 39,
  down = 40,
  insert = 45,
  del = 46,
  a = 65,
  z = 90,
  f1 = 112,
  f12 = 123,
};

/// The key of an ASCII letter, in either case, or digit.
[[nodiscard]] constexpr key letter_key(char letter) {
  return static_cast<key>(letter >= 'a' && letter <= 'z' ? letter - 'a' + 'A' : letter);
}

/// The key of F1 to F12.
[[nodiscard]] constexpr key function_key(int number) {
  return static_cast<key>(static_cast<int>(key::f1) + number - 1);
}

/// The modifier keys held once the event has happened: the press of Shift has `shift` set, its release has not.
struct modifier_keys {
  bool shift = false;
  bool control = false;
  bool alt = false;

  bool operator==(const modifier_keys&) const = default;
};

/// The `wheel_delta` of one notch away from the user.
inline constexpr int wheel_notch = 120;

struct event {
  event_kind kind = event_kind::pointer_move;
  std::int64_t time = 0;       ///< when it happened, on the clock of `now`
  point position = {};         ///< where the pointer was then, in the window
  point screen_position = {};  ///< the same place on the screen
  modifier_keys modifiers = {};
  platform::button button = platform::button::none;  ///< of `pointer_down` and `pointer_up`
  int wheel_delta = 0;                               ///< of `wheel`; the desktop reports whole notches only
  platform::key key = platform::key::other;          ///< of `key_down` and `key_up`
  char32_t character = 0;                            ///< of `character`, in Unicode
  std::vector<std::string> files = {};               ///< of `drop`: absolute, normalised names, byte for byte
};

/// Hands the oldest waiting event to its window's handler; false when none is waiting. Handlers run here and nowhere
/// else, with none of the host's code on the stack, so they may throw and may pump events themselves.
bool dispatch_event();

/// Waits until an event is ready for `dispatch_event`, but for no more than so many milliseconds.
void wait_for_events(std::int64_t milliseconds);

}  // namespace orvin::platform
