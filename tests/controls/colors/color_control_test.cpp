/*
 * Checks how text turns into a colour, and how a colour swatch answers its menu, keys, drags and
 * dialog. The fixture starts each swatch test from orange on a settled window; the tests then act
 * through the simulated mouse and keyboard and read the outcome from the swatch, the clipboard or
 * the window's pixels.
 */
#include "controls/colors/color_control.h"

#include "core/system/clipboard.h"
#include "windowing/panels/panel_fixture.h"
#include "windowing/panels/scroll.h"

namespace orvin {
namespace {

constexpr colorvalue orange = rgbcolor(255, 128, 0);

// A plain number keeps its low 24 bits, with red lowest: 16810239 is 16777216 + 33023, and 33023
// is 255 + 128 * 256, which is orange. Channels in a list are clamped to 0..255, a missing one is
// 0 and a fourth is ignored.
TEST(pasted_color, reads_hex_triples_and_numbers) {
  const std::pair<const char*, colorvalue> cases[] = {
      {"#FF8000\r\n#000000", orange}, {"#12", rgbcolor(127, 127, 127)},
      {"10,20", rgbcolor(10, 20, 0)}, {"300,-5,7,9", rgbcolor(255, 0, 7)},
      {"16810239", orange},           {"-1", black_color},
      {"red", black_color},
  };
  for (const auto& [text, color] : cases) EXPECT_EQ(pasted_color(text), color) << text;
}

struct color_control : panel_test {
  color_control() {
    swatch.setcolor(orange);
    system.refresh();
    ui.settle();
  }

  /// A point of the shade strip, so many eighths along it.
  point shade(int eighths) const {
    const rect strip = swatch.pickrect().moved(swatch.bounds().origin());
    return {strip.left + strip.width() * eighths / 8, strip.top + 2};
  }

  tbasiccolor& swatch = addcolor(main, {}, "Hint");
};

TEST_F(color_control, copies_pastes_and_inverts_by_menu_and_keys) {
  ui.right_click(swatch);
  EXPECT_FALSE(ui.enabled("Paste"));
  ui.click("Copy as HEX");
  EXPECT_EQ(clipfetchtext(), "#FF8000");

  // Inverting takes each channel from 255, so 255,128,0 becomes 0,127,255.
  ui.press(ctrl_key('V'));
  ui.press(ctrl_key('R'));
  EXPECT_EQ(clipfetchtext(), "0,127,255");

  // Every bit is set but the lowest one of red, which reads as -2 in a signed 32-bit number.
  swatch.setcolor(rgbacolor(254, 255, 255, 255));
  ui.press(ctrl_key('N'));
  EXPECT_EQ(clipfetchtext(), "-2");

  clipsettext("255,128");
  ui.press(ctrl_key('P'));
  EXPECT_EQ(swatch.color(), orange);
}

TEST_F(color_control, keeps_its_shades_still_until_the_pick_ends) {
  const colorvalue dark_shade = ui.pixel(shade(1));
  const colorvalue light_shade = ui.pixel(shade(3));
  ui.move_to(shade(1));
  ui.button_down();
  ui.move_to(shade(3));
  ui.settle();
  EXPECT_EQ(swatch.color(), light_shade);
  EXPECT_EQ(ui.pixel(shade(1)), dark_shade);

  // Only the release lets the strip follow the new colour; until then the shade under the pointer
  // must not shift.
  ui.button_up();
  ui.settle();
  EXPECT_EQ(swatch.color(), light_shade);
  EXPECT_NE(ui.pixel(shade(1)), dark_shade);
}

TEST_F(color_control, takes_a_colour_by_dragging_out_unless_the_screen_cannot_be_read) {
  swatch.options().pickmode = false;
  // The test's screen is readable only where the window is.
  ui.drag(swatch, {-50, -50});
  EXPECT_EQ(swatch.color(), orange);

  ui.drag(swatch, {400, 400});
  EXPECT_EQ(swatch.color(), ui.pixel({400, 400}));
  // The drag must not also count as the click that opens the dialog.
  EXPECT_EQ(system.topdialog(), nullptr);
}

TEST_F(color_control, opens_the_dialog_outside_pick_mode) {
  swatch.options().pickmode = false;
  ui.click(swatch);
  ui.click("Invert");
  ui.click("OK");
  EXPECT_EQ(swatch.color(), invertcolor(orange));
}

}  // namespace
}  // namespace orvin
