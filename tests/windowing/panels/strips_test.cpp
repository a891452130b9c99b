// The status bar, the title strip and the help bar.
#include <cmath>

#include "look/applied.h"
#include "windowing/panels/panel_fixture.h"
#include "windowing/panels/strips/help_bar.h"
#include "windowing/panels/strips/status.h"
#include "windowing/panels/strips/title.h"

namespace orvin {
namespace {

using namespace std::chrono_literals;

using status_bar = panel_test;

TEST_F(status_bar, stretches_its_last_panel_that_has_a_width) {
  tbasicstatus& bar = main.status();
  bar.settext(0, "Ready");
  bar.settext(10, "nowhere");
  bar.settext(-1, "nowhere");
  ui.settle();
  const int inner_right = bar.width() - bar.borderwidth() - 1;
  ASSERT_EQ(bar.captions().size(), 1U);
  EXPECT_EQ(bar.captions()[0].area.right, inner_right);

  bar.setwidth(0, 100);
  bar.setwidth(2, 2'000'000);
  bar.settext(2, "Colours");
  const std::vector<shown_caption> shown = bar.captions();
  EXPECT_EQ(shown.at(1).area.left - shown.at(0).area.left, std::lround(100 * textscale()) + 2);
  EXPECT_EQ(shown.at(1).area.right, inner_right);
  EXPECT_EQ(bar.panel(2).width, 999'999);
}

TEST_F(status_bar, fills_its_share_of_a_panel_and_repaints_only_itself) {
  tbasicstatus& bar = main.status();
  ui.settle();
  const auto color_at = [&](int percent) {
    return ui.pixel(bar.bounds().origin() + point{bar.width() * percent / 100, 4});
  };
  const colorvalue empty = color_at(10);

  (void)ui.host().take_presented();
  bar.setprogress(0, 50);
  ui.settle();
  EXPECT_THAT(ui.host().take_presented(), testing::ElementsAre(bar.bounds()));
  EXPECT_NE(color_at(48), empty);
  EXPECT_EQ(color_at(52), empty);

  bar.setprogress(0, std::nan(""));
  ui.settle();
  EXPECT_EQ(color_at(48), empty);
}

using help_bar = panel_test;

TEST_F(help_bar, shows_the_hint_under_the_pointer_while_realtime_help_is_on) {
  addtitle(main, false, "Quality", "How many colours are kept");
  ui.set_setting("realtimehelp", "0");
  EXPECT_FALSE(main.helpbar().visible());
  ui.set_setting("realtimehelp", "1");
  EXPECT_TRUE(main.helpbar().onsurface());

  ui.hover("Quality");
  EXPECT_EQ(main.helpbar().helptext(), "How many colours are kept");
  ui.hover("Close");
  EXPECT_EQ(main.helpbar().helptext(), "Close");
  ui.hover(main);
  EXPECT_EQ(main.helpbar().helptext(), window_byline());

  main.helpbar().setallowed(false);
  ui.settle();
  EXPECT_FALSE(main.helpbar().visible());
}

TEST_F(help_bar, rests_and_then_moves_its_text_by_three_characters) {
  ui.set_setting("realtimehelp", "1");
  main.helpbar().settext("0123456789");
  ui.advance(1750ms);
  for (const char* shown : {"0123456789", "3456789", "6789", "0123456789", "0123456789"}) {
    EXPECT_EQ(main.helpbar().shown_text(), shown);
    ui.advance(500ms);
  }
}

}  // namespace
}  // namespace orvin
