#include "windowing/keys.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace orvin {
namespace {

constexpr int ctrl_offset = 10000;
constexpr int alt_offset = 20000;

struct named_key {
  key_code code;
  int key;
  key_event_kind source;
  std::string_view name;
};

constexpr std::array<named_key, 14> named_keys{{
    {key_code::enter, vk::enter, key_event_kind::up, "\r"},
    {key_code::typed_enter, vk::enter, key_event_kind::character, "\r"},
    {key_code::tab, vk::tab, key_event_kind::up, "\t"},
    {key_code::escape, vk::escape, key_event_kind::up, "Esc"},
    {key_code::del, vk::del, key_event_kind::down, "Delete"},
    {key_code::backspace, vk::backspace, key_event_kind::down, "Back"},
    {key_code::left, vk::left, key_event_kind::down, "Left"},
    {key_code::right, vk::right, key_event_kind::down, "Right"},
    {key_code::up, vk::up, key_event_kind::down, "Up"},
    {key_code::down, vk::down, key_event_kind::down, "Down"},
    {key_code::home, vk::home, key_event_kind::down, "Home"},
    {key_code::end, vk::end, key_event_kind::down, "End"},
    {key_code::page_up, vk::page_up, key_event_kind::down, "Prev"},
    {key_code::page_down, vk::page_down, key_event_kind::down, "Next"},
}};

constexpr int number(key_code code) {
  return static_cast<int>(code);
}
constexpr key_code moved(key_code code, int by) {
  return static_cast<key_code>(number(code) + by);
}
constexpr bool within(key_code code, key_code first, key_code last) {
  return code >= first && code <= last;
}
constexpr char letter_of(key_code code, key_code first) {
  return static_cast<char>('A' + number(code) - number(first));
}

const named_key* find_named(key_code code) {
  const auto* found = std::ranges::find(named_keys, code, &named_key::code);
  return found == named_keys.end() ? nullptr : found;
}

key_code with_arrow_modifiers(key_code code, key_modifiers held) {
  if (!within(code, key_code::left, key_code::down)) return code;
  if (held.alt) return moved(code, alt_offset);
  return held.ctrl ? moved(code, ctrl_offset) : code;
}

key_code code_of_event(key_event_kind kind, int key, key_modifiers held) {
  for (const named_key& named : named_keys) {
    if (named.key == key && named.source == kind) return with_arrow_modifiers(named.code, held);
  }
  const bool is_letter = key >= 'A' && key <= 'Z';
  switch (kind) {
    case key_event_kind::down:
      if (held.ctrl && is_letter) return ctrl_key(static_cast<char>(key));
      break;
    case key_event_kind::up:
      if (key >= vk::f1 && key <= vk::f12) return moved(key_code::f1, key - vk::f1);
      if (held.alt && is_letter) return alt_key(static_cast<char>(key));
      break;
    case key_event_kind::character:
      if (!held.ctrl && !held.alt && key >= ' ' && key <= 255) return static_cast<key_code>(key);
      break;
  }
  return key_code::none;
}

key_stroke special_stroke(int key, key_modifiers modifiers = {}) {
  return {.modifiers = modifiers, .special = true, .key = key, .iskey = true};
}

key_stroke plain_stroke(key_code code) {
  if (key_character(code)) return {.key = number(code), .iskey = true};
  if (code == key_code::shift_down) return {.modifiers = {.shift = true}};
  if (within(code, key_code::f1, key_code::f12)) return special_stroke(vk::f1 + number(code) - number(key_code::f1));
  if (within(code, key_code::ctrl_a, key_code::ctrl_z)) {
    return special_stroke(letter_of(code, key_code::ctrl_a), {.ctrl = true});
  }
  if (within(code, key_code::alt_a, key_code::alt_z)) {
    return special_stroke(letter_of(code, key_code::alt_a), {.alt = true});
  }
  // Esc belongs to the dialogs and is never replayed.
  const named_key* named = find_named(code);
  return named != nullptr && code != key_code::escape ? special_stroke(named->key) : key_stroke{};
}

}  // namespace

std::string keyname(key_code key) {
  if (const auto character = key_character(key)) return {*character};
  if (within(key, key_code::f1, key_code::f12)) return "F" + std::to_string(number(key) - number(key_code::f1) + 1);
  if (within(key, key_code::ctrl_a, key_code::ctrl_z)) return std::string("Ctrl+") + letter_of(key, key_code::ctrl_a);
  if (within(key, key_code::alt_a, key_code::alt_z)) return std::string("Alt+") + letter_of(key, key_code::alt_a);
  const named_key* named = find_named(key);
  return named != nullptr ? std::string(named->name) : std::string();
}

std::optional<key_value> keyfromevent(key_event_kind kind, int key, key_modifiers held, key_modifiers previous) {
  const key_code code = code_of_event(kind, key, held);
  const bool modifiers_changed = kind != key_event_kind::character && held != previous;
  if (code == key_code::none && !modifiers_changed) return std::nullopt;
  return key_value{code, held};
}

key_stroke keytovk(key_code code) {
  const auto has_offset = [code](int offset) {
    return within(code, moved(key_code::none, offset), moved(key_code::none, offset + ctrl_offset - 1));
  };
  if (has_offset(ctrl_offset)) {
    key_stroke stroke = plain_stroke(moved(code, -ctrl_offset));
    stroke.modifiers.ctrl = true;
    return stroke;
  }
  if (has_offset(alt_offset)) {
    key_stroke stroke = plain_stroke(moved(code, -alt_offset));
    stroke.modifiers.alt = true;
    return stroke;
  }
  return plain_stroke(code);
}

}  // namespace orvin
