#include "windowing/panels/title_bar/head.h"

#include "core/system/directives.h"
#include "look/applied.h"
#include "windowing/hooks.h"
#include "windowing/panels/panel_fixture.h"
#include "windowing/screen_metrics.h"

namespace orvin {
namespace {

using title_bar = panel_test;

constexpr const char* maximise_button = "Toggle between Window or Maximised";

TEST_F(title_bar, runs_a_button_only_when_released_over_it) {
  ui.drag("Close", {200, 200});
  EXPECT_TRUE(ui.alive());
  EXPECT_EQ(system.host().bounds().size(), (extent{800, 600}));

  ui.move_to("Close");
  ui.button_down();
  ui.move_to({200, 200});
  ui.move_to("Close");
  ui.button_up();
  ui.settle();
  EXPECT_FALSE(ui.alive());
}

TEST_F(title_bar, drags_the_host_unless_it_is_maximised_or_locked) {
  const auto drag = [&] {
    ui.move_to(main.head());
    ui.button_down();
    ui.move_to(main.head().bounds().origin() + point{30, 40});
    ui.button_up();
    ui.settle();
  };
  const rect first = system.host().bounds();
  drag();
  const rect moved = system.host().bounds();
  EXPECT_LT(moved.left, first.left);
  EXPECT_EQ(moved.size(), first.size());

  ui.click(maximise_button);
  drag();
  EXPECT_EQ(system.host().bounds(), workarea());

  ui.set_setting("doubleclicks", "1");
  ui.double_click(main.head());
  setlockposition(true);
  drag();
  EXPECT_EQ(system.host().bounds(), moved);
}

TEST_F(title_bar, of_a_dialog_moves_and_hides_only_that_dialog) {
  const scoped_control dialog(newwindow(system, {.bounds = {100, 100, 399, 299}, .caption = "Rename"}));
  const rect host = system.host().bounds();
  ui.settle();
  const point grip = *ui.find("Rename");
  ui.drag(grip, grip + point{70, -20});
  EXPECT_EQ(dialog->bounds(), (rect{170, 80, 469, 279}));
  EXPECT_EQ(ui.find("Rename"), grip + (point{70, -20}));

  EXPECT_FALSE(ui.shows(maximise_button));
  dialog->head().buttoncommand("+");
  ui.click("Close");
  EXPECT_FALSE(dialog->visible());
  EXPECT_EQ(system.host().bounds(), host);
}

TEST_F(title_bar, takes_nine_buttons_that_do_not_overlap) {
  tbasichead& head = main.head();
  for (int slot = 4; slot < 9; ++slot) EXPECT_EQ(head.addbutton({icon_id::window_normal, "n", "Restore"}), slot);
  EXPECT_EQ(head.addbutton({icon_id::window_normal, "n", "Restore"}), std::nullopt);
  for (int slot = 1; slot < 9; ++slot) EXPECT_LT(head.buttonrect(slot - 1).right, head.buttonrect(slot).left);
}

class program_menu : public panel_test {
protected:
  void pick(const char* caption) {
    ui.click("Show program menu");
    ui.click(caption);
  }
};

TEST_F(program_menu, changes_settings_and_places_the_window) {
  pick("On Top");
  EXPECT_TRUE(applied().ontop);
  pick("On Top");
  EXPECT_FALSE(applied().ontop);

  ui.set_setting("zoom", "1");
  pick("Restore Default Zoom...");
  EXPECT_EQ(applied().zoom, 0);

  pick("Right of Screen");
  EXPECT_EQ(system.host().bounds().right, workarea().right);

  ui.click(maximise_button);
  ui.click("Show program menu");
  EXPECT_TRUE(ui.enabled("About"));
  EXPECT_FALSE(ui.enabled("Left of Screen") || ui.enabled("Restore Default Zoom..."));
}

TEST_F(program_menu, opens_pages_and_reaches_the_dialogs_of_the_layers_above) {
  std::vector<std::string> calls;
  windowinghooks().showoptions = [&](tbasicsystem&) { calls.emplace_back("options"); };
  windowinghooks().restoredefaults = [&](tbasicsystem&) { calls.emplace_back("defaults"); };
  for (const char* caption : {"Options", "Restore Defaults...", "Portal - ", "Orvin Website", "Show Program Folder"}) {
    pick(caption);
  }
  EXPECT_THAT(calls, testing::ElementsAre("options", "defaults"));
  EXPECT_THAT(ui.host().opened(), testing::ElementsAre(testing::HasSubstr("//" + maker_domain()),
                                                       runshelldirective("nprogram", {}, directive_mode::query),
                                                       ui.host().program_folder()));
}

}  // namespace
}  // namespace orvin
