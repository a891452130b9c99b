#include <stdexcept>

#include "core/system/main_loop.h"
#include "look/applied.h"
#include "look/settings.h"
#include "windowing/hooks.h"
#include "windowing/modal.h"
#include "windowing/probe.h"
#include "windowing/program.h"
#include "windowing/screen_metrics.h"

namespace orvin {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

using host_window = bare_system_test;

TEST_F(host_window, maximises_to_exactly_the_work_area_and_back_with_or_without_wine_mode) {
  const rect before = system.host().bounds();
  for (const char* mode : {"2", "1"}) {
    ui.set_setting("winemode", mode);
    system.host().setmaximised(true);
    ui.settle();
    EXPECT_TRUE(main.ismaximised());
    EXPECT_EQ(system.host().bounds(), workarea());
    EXPECT_EQ(main.bounds().size(), workarea().size());
    system.host().setmaximised(false);
    ui.settle();
    EXPECT_EQ(system.host().bounds(), before);
  }
}

TEST_F(host_window, reports_the_state_that_the_window_really_has) {
  system.host().setmaximised(true);
  ui.settle();
  system.host().window().set_state(window_state::normal);
  ui.settle();
  EXPECT_EQ(system.host().getwindowstate(), window_state::normal);
  system.host().minimise();
  ui.settle();
  EXPECT_EQ(system.host().getwindowstate(), window_state::minimised);
}

TEST_F(host_window, takes_a_half_of_the_work_area_and_keeps_a_sane_size) {
  system.host().positioncommand("Position.R");
  EXPECT_EQ(system.host().bounds(), rect::at({960, 0}, {960, 1080}));
  system.host().positioncommand("position.b");
  EXPECT_EQ(system.host().bounds(), rect::at({0, 540}, {1920, 540}));
  system.host().sethostbounds(rect::at({5, 5}, {10, 5000}));
  EXPECT_EQ(system.host().bounds(), rect::at({5, 5}, {32, 1080}));
}

TEST_F(host_window, and_its_floating_windows_are_brought_back_within_reach) {
  tbasiccontrol& window = bare_window(system, window_kind::floating, rect::at({900, -500}, {200, 200}));
  ui.set_setting("safearea", "0");
  system.host().sethostbounds(rect::at({-2000, -300}, {800, 600}));
  ui.advance(1100ms);
  EXPECT_EQ(window.bounds().origin(), (point{799 - 52, 52 - 200}));
  EXPECT_EQ(system.host().bounds().origin(), (point{-2000, -300}));
  ui.set_setting("safearea", "1");
  ui.advance(1100ms);
  EXPECT_EQ(system.host().bounds().origin(), (point{4 - 800, -4}));
}

TEST_F(host_window, is_left_where_the_window_manager_puts_it_while_maximised) {
  // The screen in memory lets only a window that we maximised ourselves be moved.
  ui.set_setting("winemode", "1");
  system.host().setmaximised(true);
  ui.settle();
  constexpr rect far_off = rect::at({-5000, -5000}, {800, 600});
  system.host().window().set_bounds(far_off);
  ui.advance(1100ms);
  EXPECT_EQ(system.host().bounds(), far_off);
}

TEST_F(host_window, stacks_its_windows_by_layer_whatever_is_raised) {
  tbasiccontrol& dialog = bare_window(system, window_kind::dialog, {0, 0, 99, 99});
  tbasiccontrol& lower = bare_window(system, window_kind::floating, {200, 200, 299, 299});
  tbasiccontrol& upper = bare_window(system, window_kind::floating, {250, 250, 399, 399});
  system.bringtotop(main);
  EXPECT_THAT(system.display().windows(), ElementsAre(&main, &lower, &upper, &dialog));
  EXPECT_EQ(system.display().windowat({210, 210}), nullptr);

  dialog.setvisible(false);
  ui.click({210, 210});
  EXPECT_THAT(system.display().windows(), ElementsAre(&main, &upper, &lower, &dialog));
  upper.setwindowkind(window_kind::dialog);
  EXPECT_THAT(system.display().windows(), ElementsAre(&main, &lower, &dialog, &upper));
}

TEST(window_system_start, sizes_the_host_by_zoom_and_touch_mode_and_centres_it) {
  ui_driver ui({.size = {500, 500}, .settings = {{"zoom", "2"}, {"touch", "1"}}});
  EXPECT_EQ(ui.system().host().bounds(), rect::at({360, 0}, {1200, 1080}));
}

TEST(window_system_start, shows_the_splash_once) {
  int shown = 0;
  ui_driver ui({.settings = {{"splash", "1"}},
                .prepare = [&](test_host&) { windowinghooks().showsplash = [&](tbasicsystem&) { ++shown; }; }});
  ui.advance(2s);
  EXPECT_EQ(shown, 1);
}

TEST(window_system_start, shows_no_splash_over_a_dialog) {
  // The splash waits for the program settings, so without them a dialog can get in first.
  struct unloaded_form : main_form {
    unloaded_form() {
      clear_settings();
      loadsyssettings();
    }
    tbasicsystem system{systemversion, window(), {800, 600}};
  };
  ui_driver ui({.create_form = [] { return std::make_unique<unloaded_form>(); }});
  int shown = 0;
  windowinghooks().showsplash = [&](tbasicsystem&) { ++shown; };
  ui.start([&] { showmodal(*scoped_control(bare_window(ui.system(), window_kind::dialog))); });

  loadprgsettings();
  ui.advance(2s);
  ASSERT_TRUE(applied().splash && ui.system().modaldepth() == 1);
  EXPECT_EQ(shown, 0);
}

TEST(window_system_start, refuses_a_program_that_needs_a_newer_library) {
  test_host host;
  platform::window window;
  EXPECT_THROW(tbasicsystem(systemversion + 1, window, {100, 100}), std::runtime_error);
  EXPECT_THAT(host.errors(), ElementsAre("Internal system version too low"));
  EXPECT_TRUE(halting());
  EXPECT_EQ(main_system(), nullptr);
}

TEST(window_system_start, the_first_application_object_is_the_program) {
  test_host host({.enter_loop = false});
  tbasicprg1 first;
  { const tbasicprg1 second; }
  EXPECT_EQ(program_object(), &first);
  EXPECT_EQ(host.errors().at(0), "[000] Init failed");
}

}  // namespace
}  // namespace orvin
