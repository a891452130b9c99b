#include "windowing/keys.h"

namespace orvin {
namespace {

constexpr key_modifiers plain = {};
constexpr key_modifiers shift = {.shift = true};
constexpr key_modifiers ctrl = {.ctrl = true};
constexpr key_modifiers alt = {.alt = true};

TEST(key_codes, each_key_comes_from_one_kind_of_event) {
  using enum key_event_kind;
  const struct {
    key_event_kind kind;
    int key;
    key_modifiers held;
    std::optional<int> code;
  } cases[] = {
      {down, 'A', ctrl, 100565},      {up, 'A', ctrl, {}},
      {down, 'F', alt, {}},           {up, 'F', alt, 100870},
      {down, vk::left, ctrl, 110020}, {down, vk::left, {.ctrl = true, .alt = true}, 120020},
      {down, vk::enter, plain, {}},   {character, 13, ctrl, 100008},
      {up, vk::enter, plain, 100001}, {character, 9, plain, {}},
      {up, vk::tab, plain, 100002},   {up, vk::f12, plain, 100112},
      {character, 0xE9, shift, 0xE9}, {character, 'a', alt, {}},
      {character, '%', plain, '%'},   {down, vk::page_down, plain, 100033},
  };
  for (const auto& each : cases) {
    const auto value = keyfromevent(each.kind, each.key, each.held, each.held);
    EXPECT_EQ(value ? std::optional(static_cast<int>(value->code)) : std::nullopt, each.code) << each.key;
  }
  EXPECT_EQ(keyfromevent(down, 16, shift, plain), (key_value{key_code::none, shift}));
}

TEST(key_codes, have_names_and_come_apart_again) {
  EXPECT_EQ(keyname(ctrl_key('A')), "Ctrl+A");
  EXPECT_EQ(keyname(alt_key('F')), "Alt+F");
  EXPECT_EQ(keyname(function_key(12)), "F12");
  EXPECT_EQ(keyname(key_code::enter), "\r");
  EXPECT_EQ(keyname(key_code::ctrl_left), "");

  const key_stroke word_left = keytovk(key_code::ctrl_left);
  EXPECT_TRUE(word_left.key == vk::left && word_left.modifiers == ctrl && word_left.special);
  const key_stroke letter = keytovk(character_key('A'));
  EXPECT_TRUE(letter.key == 'A' && letter.iskey && !letter.special);
  EXPECT_FALSE(keytovk(key_code::shift_down).iskey);
}

}  // namespace
}  // namespace orvin
