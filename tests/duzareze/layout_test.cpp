/*
 * Checks how text is divided into lines, how those lines are placed, and how the view moves over
 * them. Most tests set the width in digits, measured with the test font, so that expected breaks
 * and offsets follow from the text alone. Layout is made by ticks, or by calling wrap on a
 * line_layout directly; until the first one, questions about positions and lines have only default
 * answers.
 */
#include "core/system/idle.h"
#include "duzareze/layout/view.h"
#include "support/worlds/test_engine.h"
#include "support/worlds/test_look.h"

namespace orvin {
namespace {

using testing::ElementsAre;

// The tick brings the layout up to date before the lines are counted. Blanks and line ends stay in
// the result.
std::vector<std::string> lines_of(test_engine& engine) {
  engine.tick();
  std::vector<std::string> lines;
  for (int line = 0; line < engine.number("linecount"); ++line) {
    lines.emplace_back(engine.core().document.content.characters(items_of_line(engine.core(), line)));
  }
  return lines;
}

/// Sets the view so that `count` digits fit a line and one more does not. Gives the width of a digit.
int fit_digits(test_engine& engine, int count) {
  engine.tick();
  // The first item must be a digit, as its width stands for all of them. For a count of 5 the view
  // is six digits and 3 pixels wide, yet a line takes only five.
  const int width = duzarezeitem(engine.core().document, 1).width;
  engine.ask("viewwidth", (count + 1) * width + 3);
  return width;
}

TEST(text_layout, breaks_between_words_and_inside_one_that_is_too_long) {
  const test_look look;
  test_engine engine("11 22 3333333333333 4444      5\n66666\n");
  fit_digits(engine, 5);
  // Blanks may hang over the edge, so they never begin a line. The thirteen threes fit on no line
  // and are cut into 5, 5 and 3.
  EXPECT_THAT(lines_of(engine), ElementsAre("11 22 ", "33333", "33333", "333 ", "4444      ", "5\n", "66666\n"));
}

TEST(text_layout, aligns_every_line_of_a_paragraph) {
  const test_look look;
  test_engine engine("1111111");
  const int digit = fit_digits(engine, 5);
  engine.ask("cursorpos", 8);
  for (const auto& [align, share] : {std::pair{"r", 2}, {"c", 1}}) {
    engine.ask("align", align);
    engine.tick();
    // The free space is reckoned from six digits: one is left beside the first line of five, four
    // beside the second line of two. Right alignment uses all of it, centring half.
    EXPECT_EQ(engine.core().layout[0].x, digit * share / 2);
    EXPECT_EQ(engine.core().layout[1].x, 4 * digit * share / 2);
  }
}

TEST(text_layout, without_wrapping_the_page_grows_and_the_view_follows_the_caret) {
  const test_look look;
  test_engine engine(std::string(100, '0'));
  const int digit = fit_digits(engine, 20);
  engine.ask("wrapstyle", 0);
  engine.press({key_code::end});
  EXPECT_EQ(engine.number("linecount"), 1);
  EXPECT_EQ(engine.number("pagewidth"), 100 * digit + 3);
  EXPECT_EQ(engine.number("hpos"), engine.number("hmax"));
  // At the far right the page ends with 3 free pixels, so the last digit begins one digit's width
  // before them.
  EXPECT_EQ(engine.ask("xy>pos", std::to_string(engine.number("viewwidth") - 3 - digit) + " 0"), "100");
  engine.press({key_code::home});
  EXPECT_EQ(engine.number("hpos"), 0);
}

TEST(text_layout, a_pass_that_goes_on_for_the_view_does_not_cut_the_line_at_its_end_position) {
  const test_look look;
  test_engine engine("one two three\nfour\nfive");
  line_layout layout;
  // Position 5 lies inside the first line. The pass needs a second line, so it must finish the
  // first up to its line end at 14 and start the next at 15, not at 6.
  layout.wrap(engine.core().document, {.range = {1, 5}, .minimum_lines = 2, .limit = 500});
  EXPECT_EQ(layout.linecount(), 2);
  EXPECT_EQ(layout[1].start, 15);

  layout.wrap(engine.core().document, {.range = {1, 5}, .limit = 500});
  EXPECT_EQ(layout.linecount(), 1);
  EXPECT_EQ(layout.wrappedto(), 5);
}

TEST(text_layout, the_background_wrap_speeds_up_while_no_key_comes_and_waits_for_a_resize) {
  test_look look;
  test_engine engine(random_prose(200'000));
  engine.tick();
  engine.ask("viewwidth", 500);
  engine.tick();
  const auto progress_after = [&](int idle) {
    // The key is marked before the clock moves, so that `idle` is the time since the last key. The
    // result is how many positions one tick has added.
    const int before = engine.core().layout.wrappedto();
    markkeyinput();
    look.host().step_clock(idle);
    engine.tick();
    return engine.core().layout.wrappedto() - before;
  };
  // The share of one tick grows with the rest: none after 50 milliseconds, 1000 positions after
  // 100, and 10'000 after a little more than 2 seconds. After more than 5 seconds the remaining
  // text is finished at once, unless a resize holds it.
  EXPECT_EQ(progress_after(100), 1000);
  EXPECT_EQ(progress_after(50), 0);
  EXPECT_EQ(progress_after(2001), 10'000);
  engine.core().options.hold = true;
  EXPECT_EQ(progress_after(5001), 0);
  engine.core().options.hold = false;
  progress_after(5001);
  EXPECT_EQ(engine.ask("wrapdone"), "1");
}

TEST(text_layout, translates_positions_lines_and_pixels) {
  const test_look look;
  test_engine engine("ab\ncde\nf");
  // Nothing is laid out yet. The three answers, 0, 0 and -1, are read as one string.
  EXPECT_EQ(engine.ask("pos>line", 5) + engine.ask("xy>pos", "1 1") + engine.ask("y>line", 0), "00-1");
  engine.tick();
  const int height = engine.core().layout[0].height;
  const std::tuple<const char*, int, int> questions[] = {
      {"pos>line", 7, 1},         {"pos>line", 99, 2}, {"pos>line-1>pos", 8, 4}, {"pos>line-1>pos", 2, 1},
      {"line>pos", 1, 4},         {"line>pos", 3, 9},  {"line>pos", -1, 0},      {"line>itemcount", 2, 2},
      {"line>itemcount", 3, 0},   {"pos>rc", 4, 7},    {"y>line", height, 0},    {"y>line", height + 1, 1},
      {"y>line", 9 * height, -1},
  };
  for (const auto& [directive, argument, answer] : questions) {
    EXPECT_EQ(engine.ask(directive, argument), std::to_string(answer)) << directive << ' ' << argument;
  }
  EXPECT_EQ(engine.ask("xy>pos", "700 " + std::to_string(height)), "7");
  // The extreme coordinates check that adding the scroll position does not overflow.
  EXPECT_EQ(engine.ask("xy>pos", "2147483647 2147483647"), "9");
  EXPECT_EQ(engine.ask("xy>pos", "-2147483648 -2147483648"), "1");
}

TEST(text_layout, the_view_follows_the_caret_and_the_wheel) {
  const test_look look;
  test_engine engine(random_prose(60'000));
  engine.ask("viewheight", 90);
  engine.press({character_key('x'), key_code::end});
  const int bottom = engine.number("totalheight") - 90;
  EXPECT_EQ(engine.number("vpos.px"), bottom);
  EXPECT_EQ(engine.number("paintline2"), engine.number("vmax"));

  engine.ask("vwheel", 1);
  EXPECT_EQ(engine.number("vpos.px"), bottom - engine.core().layout[0].height);
  engine.press({key_code::home});
  EXPECT_EQ(engine.number("vpos.px"), 0);
  engine.ask("vpos", 10);
  engine.ask("vwheel", -50);
  EXPECT_EQ(engine.number("vpos.px"), engine.core().layout[10].y + 30);

  engine.ask("vpos", 100);
  // The new text is shorter than the view, so the old scroll position must not survive.
  engine.ask("ioset", "short");
  engine.tick();
  EXPECT_EQ(engine.number("vpos.px"), 0);
}

}  // namespace
}  // namespace orvin
