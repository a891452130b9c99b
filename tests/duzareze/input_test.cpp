/*
 * Drives an engine with keys, raw key records, mouse events and a clock that the test moves by
 * hand, then asks it for the caret, selection and scroll position. Input may be queued and is
 * worked off by a tick, so tests that feed the engine directly tick before they read the result.
 * Carets, clicks and pages also need a layout, which a tick provides.
 */
#include <random>

#include "duzareze/layout/view.h"
#include "support/worlds/test_engine.h"
#include "support/worlds/test_look.h"

namespace orvin {
namespace {

using testing::ElementsAre;

// Presses at one position, moves to the other with the button held, and releases there; equal
// positions make a plain click. The fixed height of 3 pixels limits this to the first line, and
// the text must already be laid out for the caret spans to exist.
void click(test_engine& engine, int from_position, int to_position) {
  const auto place = [&](int position) { return point{duzarezecaretspan(engine.core(), position)->left, 3}; };
  duzarezemouse(engine.core(), {.at = place(from_position), .pressed = true});
  duzarezemouse(engine.core(), {.at = place(to_position), .pressed = true});
  duzarezemouse(engine.core(), {.at = place(to_position)});
  engine.tick();
}

TEST(engine_input, keys_move_the_caret) {
  const test_look look;
  test_engine engine("hello world\nab\nhello, again");
  // Each entry is a start, a key and the expected caret. The line ends are at 12 and 15, and 28 is
  // the position after the last character. Ctrl with an arrow stops at words and at line ends, Alt
  // at paragraphs. Down from 9 finds "ab" too short and lands on its line end, 15. On the first
  // line up goes to position 1, while down on the last line stays where it is.
  const std::tuple<int, key_code, int> moves[] = {
      {12, key_code::ctrl_left, 7}, {13, key_code::ctrl_left, 12},  {4, key_code::ctrl_left, 1},
      {1, key_code::ctrl_right, 6}, {12, key_code::ctrl_right, 13}, {14, key_code::alt_left, 13},
      {13, key_code::alt_left, 12}, {2, key_code::alt_right, 12},   {12, key_code::alt_right, 13},
      {9, key_code::down, 15},      {20, key_code::down, 20},       {16, key_code::up, 13},
      {5, key_code::up, 1},         {3, key_code::page_down, 18},   {18, key_code::page_up, 3},
      {20, key_code::home, 1},      {2, key_code::end, 28},         {1, key_code::left, 1},
      {28, key_code::right, 28},
  };
  for (const auto& [from, key, to] : moves) {
    engine.ask("cursorpos", from);
    engine.press({key});
    EXPECT_EQ(engine.number("cursorpos"), to) << "from " << from << " with " << static_cast<int>(key);
  }
}

TEST(engine_input, shift_extends_the_selection_and_shortcuts_name_themselves_once) {
  const test_look look;
  test_engine engine("abcdef");
  // Shift is a pair of keys of its own here, and holds for the arrows between them.
  engine.press({key_code::shift_down, key_code::right, key_code::right, key_code::shift_up, ctrl_key('B')});
  EXPECT_EQ(engine.ask("selcount"), "2");
  EXPECT_TRUE(engine.style(2).flags.bold);
  EXPECT_EQ(engine.ask("briefstatus"), "Bold");

  engine.press({ctrl_key('S'), key_code::right});
  EXPECT_EQ(engine.ask("briefstatus"), "");
  EXPECT_EQ(engine.ask("selcount"), "0");
}

TEST(engine_input, reads_raw_key_records_and_skips_short_ones) {
  const test_look look;
  test_engine engine;
  using namespace std::string_view_literals;
  // The fifth byte carries the key, so the record of four bytes is skipped and "b" never appears.
  // The sv suffix keeps the zero bytes, which would otherwise end the string.
  for (const auto record : {"\0\0\0\0a"sv, "\0\0\0b"sv, "\7\0\0\0c"sv, "\0\0\1\1\x25"sv}) engine.ask("kstack", record);
  engine.tick();
  EXPECT_EQ(engine.text(), "a?");
  EXPECT_EQ(engine.ask("selcount"), "1");
}

TEST(engine_input, fast_typing_lands_where_slow_typing_does) {
  const test_look look;
  // shift_up is listed twice, so that shift is released more often than it is pressed and typing
  // does not always run into a selection.
  const key_code keys[] = {key_code::left,      key_code::right,      key_code::up,          key_code::down,
                           key_code::home,      key_code::end,        key_code::ctrl_left,   key_code::alt_right,
                           key_code::backspace, key_code::del,        key_code::typed_enter, key_code::shift_up,
                           key_code::shift_up,  key_code::shift_down, character_key('W'),    character_key(' '),
                           character_key('i'),  character_key('m'),   ctrl_key('U')};
  for (unsigned seed = 1; seed <= 10; ++seed) {
    std::mt19937 random(seed);
    test_engine slow(random_prose(600, seed));
    test_engine fast(random_prose(600, seed));
    for (int count = 0; count < 100; ++count) {
      // The raw generator is used because mt19937 gives the same numbers with every standard
      // library, which the distributions do not promise. A failing seed can thus be repeated
      // anywhere.
      const key_code key = keys[random() % std::size(keys)];
      slow.press({key});
      // One engine finishes each key before the next, the other gets all hundred before its single
      // tick.
      duzarezekey(fast.core(), key);
    }
    fast.tick();
    EXPECT_EQ(fast.text(), slow.text()) << seed;
    EXPECT_EQ(fast.ask("cursorpos"), slow.ask("cursorpos")) << seed;
  }
}

TEST(engine_input, a_click_opens_an_address_and_a_drag_selects) {
  test_look look;
  test_engine engine("see https://example.org/$(id);x now");
  engine.tick();
  click(engine, 8, 12);
  // A drag inside the address selects the four characters from 8 to 11 and opens nothing.
  EXPECT_EQ(engine.ask("selstart") + ' ' + engine.ask("selcount"), "8 4");
  // The address covers 5 to 31. Clicks at 2 and on the blank at 4 miss it, the one at 20 opens it,
  // and the one at 21 comes after links were switched off, so exactly one opening is recorded.
  click(engine, 2, 2);
  click(engine, 4, 4);
  click(engine, 20, 20);
  engine.core().options.linkson = false;
  click(engine, 21, 21);
  EXPECT_THAT(look.host().opened(), ElementsAre("https://example.org/$(id);x"));
}

TEST(engine_input, arrows_scroll_a_viewer) {
  const test_look look;
  test_engine engine("a\nb\nc\nd\ne\nf");
  engine.ask("showcursor", "0");
  engine.press({key_code::down, key_code::down, key_code::right, key_code::up});
  // Without a caret, right scrolls down a line as well: 1 + 1 + 1 - 1 gives 2.
  EXPECT_EQ(engine.ask("vpos"), "2");
  EXPECT_EQ(engine.ask("cursorpos"), "1");

  // A page goes on from what is in view, not from the caret that was left behind.
  const int line_height = engine.core().layout[0].height;
  engine.ask("viewheight", 2 * line_height);
  engine.press({key_code::page_up});
  EXPECT_EQ(engine.ask("vpos.px"), "0");
  engine.press({key_code::down, key_code::page_down});
  // One line for the arrow and two for the page, as the view is two lines high.
  EXPECT_EQ(engine.ask("vpos.px"), std::to_string(3 * line_height));
  EXPECT_EQ(engine.ask("cursorpos"), "1");
}

TEST(engine_input, the_caret_blinks_only_while_the_user_rests) {
  test_look look;
  test_engine engine("a");
  // Paints and clears the flag first, so that only a change caused by the passing time can set it
  // again.
  const auto repaints_after = [&](int milliseconds) {
    engine.painted();
    engine.ask("mustpaint", "0");
    look.host().step_clock(milliseconds);
    engine.tick();
    return engine.ask("mustpaint") == "1";
  };
  engine.tick();
  EXPECT_FALSE(repaints_after(400));
  // The times add up: the caret changes 500 milliseconds after it was last shown, not after 100.
  EXPECT_TRUE(repaints_after(100));
  EXPECT_FALSE(engine.core().cursor.caretvisible);
  engine.press({key_code::right});
  EXPECT_TRUE(engine.core().cursor.caretvisible);
}

}  // namespace
}  // namespace orvin
