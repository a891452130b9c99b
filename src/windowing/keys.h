#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace orvin {

/// Every key as one number: 0..255 are typed characters (Windows-1252), the rest are named here or made by the
/// functions below. Numbers that are neither stand for no key.
enum class key_code : std::int32_t {
  space = 32,
  none = 100000,
  enter = 100001,  ///< reported when the key comes up
  tab = 100002,
  del = 100003,
  backspace = 100004,
  escape = 100005,
  shift_down = 100006,
  shift_up = 100007,
  typed_enter = 100008,  ///< Enter as a character, reported when the key goes down
  left = 100020,
  right = 100021,
  up = 100022,
  down = 100023,
  home = 100030,
  end = 100031,
  page_up = 100032,
  page_down = 100033,
  f1 = 100101,
  f12 = 100112,
  ctrl_a = 100565,
  ctrl_z = 100590,
  alt_a = 100865,
  alt_z = 100890,
  ctrl_left = 110020,
  ctrl_right = 110021,
  ctrl_up = 110022,
  ctrl_down = 110023,
  alt_left = 120020,
  alt_right = 120021,
  alt_up = 120022,
  alt_down = 120023,
};

/// The key of a typed character.
constexpr key_code character_key(char character) {
  return static_cast<key_code>(static_cast<unsigned char>(character));
}

/// F1..F12 by number.
constexpr key_code function_key(int number) {
  return static_cast<key_code>(static_cast<int>(key_code::f1) + number - 1);
}

/// Ctrl with a capital letter: `ctrl_key('S')`.
constexpr key_code ctrl_key(char letter) {
  return static_cast<key_code>(static_cast<int>(key_code::ctrl_a) + letter - 'A');
}

/// Alt with a capital letter.
constexpr key_code alt_key(char letter) {
  return static_cast<key_code>(static_cast<int>(key_code::alt_a) + letter - 'A');
}

/// The character that the key types, if it is one.
constexpr std::optional<char> key_character(key_code key) {
  const auto number = static_cast<std::int32_t>(key);
  if (number < 0 || number > 255) return std::nullopt;
  return static_cast<char>(number);
}

/// True for F1..F12, Ctrl+A..Z and Alt+A..Z, which are offered to every control and not only to the focused one.
constexpr bool isshortcutkey(key_code key) {
  return (key >= key_code::f1 && key <= key_code::f12) || (key >= key_code::ctrl_a && key <= key_code::ctrl_z) ||
         (key >= key_code::alt_a && key <= key_code::alt_z);
}

/// The name shown beside a menu item ("Ctrl+A", "F12"); empty for a key that has none.
[[nodiscard]] std::string keyname(key_code key);

/// The numbers of the physical keys. Letters are their capitals' codes.
namespace vk {
inline constexpr int backspace = 8;
inline constexpr int tab = 9;
inline constexpr int enter = 13;
inline constexpr int escape = 27;
inline constexpr int page_up = 33;
inline constexpr int page_down = 34;
inline constexpr int end = 35;
inline constexpr int home = 36;
inline constexpr int left = 37;
inline constexpr int up = 38;
inline constexpr int right = 39;
inline constexpr int down = 40;
inline constexpr int del = 46;
inline constexpr int unknown = 63;
inline constexpr int f1 = 112;
inline constexpr int f12 = 123;
}  // namespace vk

struct key_modifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;

  friend bool operator==(const key_modifiers&, const key_modifiers&) = default;
};

/// A key code with the modifiers that were held with it.
struct key_value {
  key_code code = key_code::none;
  key_modifiers modifiers = {};

  friend bool operator==(const key_value&, const key_value&) = default;
};

enum class key_event_kind { down, up, character };

/// Turns a keyboard event (`key` is a `vk` number, or a character's code) into a key value.
///
/// Arrows, paging keys, Delete, Backspace and Ctrl letters come from the key going down; Enter, Tab, Esc, function keys
/// and Alt letters from its coming up. Any other key gives `key_code::none` when `held` differs from `previous`, so
/// that the change is reported, and else nothing.
[[nodiscard]] std::optional<key_value> keyfromevent(key_event_kind kind, int key, key_modifiers held,
                                                    key_modifiers previous);

/// A key code taken apart again, for replaying it.
struct key_stroke {
  key_modifiers modifiers = {};
  bool special = false;  ///< `key` is a `vk` number, not a character
  int key = vk::unknown;
  bool iskey = false;  ///< false for no key and for the Shift reports
};

[[nodiscard]] key_stroke keytovk(key_code code);

}  // namespace orvin
