#include "windowing/panels/splash/splash.h"

#include "imaging/access.h"
#include "imaging/measure.h"
#include "windowing/modal.h"
#include "windowing/panels/panel_fixture.h"
#include "windowing/panels/splash/splash_picture.h"
#include "windowing/panels/title_bar/head.h"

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

/// Where the name and the logo went in a picture drawn in green on white, with black lines.
struct splash_layout {
  rect name;  ///< the letters
  rect logo;  ///< its blue frame
};

splash_layout lay_out_splash(extent size) {
  tbasicimage picture = imagenew24(1, 1);
  EXPECT_TRUE(buildsplashpicture(picture, {.textcolor = rgbcolor(0, 255, 0), .minimum = size, .maximum = size}));
  splash_layout found;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const colorvalue color = imagepixel(picture, {x, y});
      const int red = red_of(color);
      const int green = green_of(color);
      const int blue = blue_of(color);
      if (green > red + 100 && green > blue + 100) found.name = bounding_box(found.name, {x, y, x, y});
      if (blue > green + 50 && blue > red + 30) found.logo = bounding_box(found.logo, {x, y, x, y});
    }
  }
  EXPECT_FALSE(found.name.empty() || found.logo.empty());
  return found;
}

TEST_F(splash, at_zoom_two_limits_its_logo_before_the_zoom_and_gives_the_name_twice_the_room) {
  // A picture that leaves room for all of the logo at zoom 1, and too little for a logo of twice the size.
  const splash_layout single = lay_out_splash({750, 300});
  ui.set_setting("zoom", "2");
  const splash_layout doubled = lay_out_splash({1000, 600});
  EXPECT_NEAR(doubled.logo.width(), 2 * single.logo.width(), 2);
  EXPECT_NEAR(doubled.logo.height(), 2 * single.logo.height(), 2);
  // At zoom 1 the name is cut to the room that the picture's height leaves it; at zoom 2 that room is more than its
  // letters need.
  EXPECT_GT(doubled.name.height(), 5 * single.name.height() / 2);
}

}  // namespace
}  // namespace orvin
