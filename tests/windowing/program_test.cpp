#include "windowing/program.h"

#include "look/settings.h"
#include "windowing/hooks.h"
#include "windowing/panels/panel_fixture.h"

namespace orvin {
namespace {

TEST(application_object, keeps_its_window_within_the_work_area) {
  ui_driver ui(with_empty_program({.size = {1300, 800}, .host = {.screen = {1000, 700}}}));
  ui.settle();
  EXPECT_EQ(program_window().bounds().size(), (extent{950, 665}));
}

TEST(application_object, ticks_only_once_it_has_asked_to) {
  struct counting_program : tbasicprg2 {
    using tbasicprg2::hooktick;
    using tbasicprg2::tbasicprg2;
    void tick() override { ++ticks; }
    int ticks = 0;
  };
  ui_driver ui;
  platform::window host;
  counting_program program(systemversion, host, {400, 300});
  ui.settle();
  EXPECT_EQ(program.ticks, 0);
  program.hooktick();
  ui.settle();
  EXPECT_GT(program.ticks, 0);
}

using help_panel = panel_test;

TEST_F(help_panel, is_made_once_and_follows_the_command_and_the_settings) {
  int viewers = 0;
  windowinghooks().makehelppanel = [&](tbasiccontrol& side_panel) -> tbasiccontrol& {
    ++viewers;
    return side_panel.addcontrol();
  };
  ui.click("Show program menu");
  ui.click("Help");
  EXPECT_TRUE(main.sidevisible() && syssettings().getbool("help.show"));
  EXPECT_EQ(main.sidehelp()->bounds(), main.sidepanel().bounds());

  showhelp();
  EXPECT_FALSE(main.sidevisible() || syssettings().getbool("help.show"));

  ui.set_setting("help.max", "1");
  ui.set_setting("help.show", "1");
  EXPECT_EQ(main.sidepanel().height(), main.clientarea().height());
  EXPECT_EQ(viewers, 1);
}

}  // namespace
}  // namespace orvin
