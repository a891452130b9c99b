/*
 * Paints small documents into images and measures where a colour appears, so that selections,
 * pictures, the caret and stripes can be checked to the pixel. Expected places come from the
 * engine's own layout instead of fixed numbers, which keeps them independent of the font. A tick
 * therefore has to come before any question about a line or a caret.
 */
#include "duzareze/layout/view.h"
#include "imaging/fill.h"
#include "support/worlds/test_engine.h"
#include "support/worlds/test_look.h"

namespace orvin {
namespace {

constexpr colorvalue red = rgbcolor(255, 0, 0);

colorvalue color_at(const tbasicimage& image, point at) {
  return color_from_pixel(image.pixels<pixel24>().at(at.x, at.y));
}

/// The smallest rectangle around all pixels of a colour.
rect extent_of(const tbasicimage& image, colorvalue color) {
  // Starts out empty and stays so if the colour does not occur. Both corners are inclusive, so a
  // single pixel is {x, y, x, y}.
  rect found;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (color_at(image, {x, y}) == color) found = bounding_box(found, {x, y, x, y});
    }
  }
  return found;
}

class document_painter : public testing::Test {
protected:
  document_painter() {
    engine.ask("viewwidth", 400);
    engine.ask("viewheight", 100);
    // The caret would add black pixels to the measurements, so it is hidden until a test asks for
    // it.
    engine.ask("showcursor", 0);
  }

  void load(std::string_view text) {
    engine.ask("ioset", text);
    engine.tick();
  }

  tbasicimage painted() {
    engine.tick();
    return engine.painted();
  }

  int left_of(int position) { return duzarezecaretspan(engine.core(), position)->left; }
  const text_line& line(int index) { return engine.core().layout[index]; }

  test_look look;
  test_engine engine;
};

TEST_F(document_painter, marks_selected_characters_and_tabs_but_not_line_ends) {
  load("a\t\nb");
  engine.select(2, 4);
  // Item 2 is the tab and item 3 the line end. The marked area stops just before item 3.
  EXPECT_EQ(extent_of(painted(), engine.core().colors.selcolor),
            (rect{left_of(2), 0, left_of(3) - 1, line(0).height - 1}));
}

TEST_F(document_painter, text_takes_its_own_the_themes_or_the_override_colour) {
  load("[h2]HHHH");
  engine.ask("transform");
  EXPECT_FALSE(extent_of(painted(), black_color).empty());

  // Each step outranks the one before: the theme's colour hides the text's own, and the override
  // then hides the theme's.
  engine.core().colors.themecolor[6] = red;
  engine.ask("usebrisacolors", 1);
  EXPECT_FALSE(extent_of(painted(), red).empty());

  engine.ask("pagefontcolor2", 0xFF0000);
  engine.ask("pageoverride2", 1);
  EXPECT_FALSE(extent_of(painted(), 0xFF0000).empty());
}

TEST_F(document_painter, underlines_an_address_that_follows_a_blank) {
  // The "x" joined to the first address keeps it from being a link, so only the second, from 13 to
  // 20, is underlined.
  load("xhttp://a.b mailto:c d");
  const tbasicimage with_links = painted();
  engine.core().options.linkson = false;
  tbasicimage difference = painted();
  // Bytes that differ become 0 and equal ones 255, so pixels changed in all three channels turn
  // black and can be measured.
  for (std::size_t i = 0; i < difference.bytes().size(); ++i) {
    difference.bytes()[i] = difference.bytes()[i] == with_links.bytes()[i] ? 255 : 0;
  }
  const rect underline = extent_of(difference, black_color);
  EXPECT_NEAR(underline.left, left_of(13), 1);
  EXPECT_NEAR(underline.right, left_of(21) - 1, 1);
  EXPECT_GE(underline.top, line(0).ascent);
}

TEST_F(document_painter, a_picture_stands_on_the_baseline_and_can_be_selected_and_colorised) {
  load("a");
  engine.ask("insimg", plain_png({10, 5}, red));
  const tbasicimage image = painted();
  // The last row of the picture is the one above the baseline, so it begins five rows above the
  // ascent.
  const point corner{0, line(0).ascent - 5};
  EXPECT_EQ(extent_of(image, red), rect::at(corner, {10, 5}));

  engine.select(1, 2);
  engine.ask("pageselcolor", rgbcolor(1, 100, 200));
  // Half picture, half selection colour: (255 + 1) / 2 is 128, and the other channels are halved
  // to 50 and 100.
  EXPECT_EQ(color_at(painted(), corner), rgbcolor(128, 50, 100));

  // Moving the caret drops the selection, whose colour would otherwise be mixed in.
  engine.ask("cursorpos", 1);
  engine.ask("pagecolor2", white_color);
  engine.ask("pageoverride2", 1);
  engine.ask("pagecolorise2", 1);
  EXPECT_EQ(color_at(painted(), corner), rgbcolor(100, 100, 100));
}

TEST_F(document_painter, draws_the_caret_only_with_the_focus) {
  // Blanks leave no ink, so any black pixel belongs to the caret.
  load("  ");
  engine.ask("showcursor", 1);
  engine.ask("cursorpos", 2);
  EXPECT_EQ(extent_of(painted(), black_color), rect::at({left_of(2), 0}, {1, line(0).height}));
  engine.ask("havefocus", 0);
  EXPECT_TRUE(extent_of(painted(), black_color).empty());
  EXPECT_TRUE(engine.core().cursor.caretdrawn);
}

TEST_F(document_painter, stripes_begin_at_the_top_and_stay_inside_view_clip_and_mask) {
  load("\n\n\n\n\n\n\n\n");
  engine.ask("vpos", 1);
  tbasicimage image = imagenew24(60, 60);
  std::vector<std::uint8_t> owners(60 * 60, 1);
  for (int y = 0; y < 60; ++y) std::fill_n(owners.begin() + y * 60 + 40, 20, 2);
  ASSERT_TRUE(duzarezepaint(engine.core(), image,
                            {.view = {5, 10, 500, 500},
                             .clip = {8, -9, 99, 10 + line(0).height + 2},
                             .mask = {owners.data(), {60, 60}, 60, 1},
                             .stripes = red}));
  // Each edge has another source: the left comes from the clip, the top from the view, and the
  // right from the mask, whose owner changes at column 40. The clip lets a little of the second
  // line through, so the bottom shows that only the first visible line is striped.
  EXPECT_EQ(extent_of(image, red), (rect{8, 10, 39, 10 + line(0).height - 1}));
}

TEST_F(document_painter, asks_for_more_layout_when_it_runs_out) {
  load(random_prose(30'000));
  // Cuts the layout back to the first 20 positions, as if wrapping had only begun.
  engine.core().layout.wrap(engine.core().document, {.range = {1, 20}, .limit = 397});
  engine.ask("mustpaint", 0);
  // The engine is painted directly, because the fixture's painted() ticks first and would lay out
  // more text.
  engine.painted(32);
  EXPECT_EQ(engine.core().wrapqueue, (wrap_request{20, 10'021}));
  EXPECT_EQ(engine.ask("mustpaint"), "1");
}

}  // namespace
}  // namespace orvin
