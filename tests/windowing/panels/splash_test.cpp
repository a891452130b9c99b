#include "windowing/panels/splash.h"

#include "imaging/access.h"
#include "imaging/measure.h"
#include "windowing/modal.h"
#include "windowing/panels/head.h"
#include "windowing/panels/panel_fixture.h"
#include "windowing/panels/splash_picture.h"

namespace orvin {
namespace {

using namespace std::chrono_literals;

bool splash_exists() {
  return live_count(object_kind::splash) > 0;
}

TEST(splash_at_start, shows_for_two_seconds_in_proportion_and_gives_the_focus_back) {
  for (const auto& [window, picture] : {std::pair<extent, extent>{{1300, 800}, {750, 300}}, {{600, 500}, {595, 238}}}) {
    ui_driver ui(with_empty_program({.size = window, .settings = {{"splash", "1"}}}));
    ui.advance(1s);
    ASSERT_TRUE(splash_exists());
    EXPECT_EQ(ui.system().activewindow()->bounds().size(), picture);

    showabout(ui.system());
    ui.advance(1500ms);
    EXPECT_FALSE(splash_exists());
    EXPECT_TRUE(program_window().head().focused());
  }
}

using splash = panel_test;

TEST_F(splash, makes_way_for_a_dialog_without_closing_it) {
  ui.set_setting("softclose", "1");
  showsplash(system);
  ui.start([&] { showmodal(*scoped_control(newdialog(system, {50, 50, 349, 249}))); });
  EXPECT_FALSE(splash_exists());
  ui.advance(3s);
  EXPECT_EQ(system.modaldepth(), 1);

  ui.press(key_code::escape);
  EXPECT_EQ(system.activewindow(), &main);
}

TEST_F(splash, as_the_about_window_closes_on_ok_or_after_five_minutes) {
  ui.click("Show program menu");
  ui.click("About");
  EXPECT_TRUE(splash_exists());
  ui.click("OK");
  EXPECT_FALSE(splash_exists());

  ui.start([&] { showabout(system); });
  ui.advance(290s);
  EXPECT_TRUE(splash_exists());
  ui.advance(30s);
  EXPECT_FALSE(splash_exists());
}

TEST_F(splash, leaves_out_of_its_picture_what_has_no_room) {
  EXPECT_THAT(aboutlines(), testing::Contains("Made by Korvel Works"));

  const auto build = [](extent size) {
    tbasicimage image = imagenew24(1, 1);
    EXPECT_TRUE(buildsplashpicture(image, {.minimum = size, .maximum = size}));
    EXPECT_EQ(image.size(), size);
    return image;
  };
  EXPECT_EQ(countcolors(build({60, 30})), 1) << "a negative size must not draw a mirrored logo or name";
  EXPECT_EQ(countcolors(build({1, 1})), 1);

  const tbasicimage whole = build({750, 300});
  const rect drawn = contentbox(whole, {.background = imagepixel32(whole, {})}).value();
  EXPECT_EQ(intersection(drawn, imagerect(whole).inset(10)), drawn);
  EXPECT_GT(drawn.width(), 550);
}

}  // namespace
}  // namespace orvin
