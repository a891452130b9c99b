/*
 * Exercises the toolbar of a main window: its link table, clicks, built-in commands, painting,
 * countdowns and layout. The fixture's click handler appends link commands to clicks, and several
 * tests add entries from hooks or dialogs, so that one list shows what happened and in which
 * order. Input goes through the driver, which has to settle after links are added so that they
 * have a place to be clicked. The layout tests call arrange with a width of their own and check
 * the returned rectangles without any input.
 */
#include "windowing/bars/toolbar.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "core/system/hooks.h"
#include "core/system/shell.h"
#include "look/applied.h"
#include "look/icons.h"
#include "support/drivers/ui_driver.h"
#include "windowing/bars/toolbar_arrangement.h"
#include "windowing/hooks.h"
#include "windowing/modal.h"
#include "windowing/panels/window_factories.h"

namespace orvin {
namespace {

using namespace std::chrono_literals;
using texts = std::vector<std::string>;

class toolbar : public testing::Test {
protected:
  toolbar() {
    bar.options().onlinkclick = [this](tbasictoolbar& sender) { clicks.push_back(sender.report().reportcommand); };
  }

  /// Each link's caption is its command too.
  void add_links(const texts& captions, int width = 0) {
    for (const std::string& each : captions) {
      bar.addlink({.caption = each, .command = each, .hint = "Runs " + each, .fixedwidth = width});
    }
    ui.settle();
  }

  // Link rectangles are relative to the bar, so the bar's origin is added; the point lies 5 pixels
  // below the link's top.
  point on_link(int index, int from_left) {
    return bar.bounds().origin() + bar.linkrect(index).origin() + point{from_left, 5};
  }

  /// Opens a dialog, which notes its caption and its result in `clicks` when it ends.
  void open_dialog(const dialog_options& options) {
    ui.start([this, options] {
      // The dialog lives inside the started body, so it is released when its modal loop has ended
      // and the result is noted.
      const scoped_control dialog(newwindow(ui.system(), options));
      const bool accepted = showmodal(*dialog);
      clicks.push_back(std::string(options.caption) + (accepted ? " accepted" : " cancelled"));
    });
  }

  // Declared before ui and therefore destroyed after it, so the handlers that append here do not
  // outlive it.
  texts clicks;
  ui_driver ui;
  tbasicscroll& window = newmainwindow(ui.system());
  tbasictoolbar& bar = window.toolbar();
};

TEST_F(toolbar, holds_eighty_links_and_finds_those_that_can_show) {
  bar.addlink({.command = "blank"});
  // With the blank link this fills indexes 0 to 79, and the help link that follows is refused.
  for (int index = 1; index < 80; ++index) EXPECT_EQ(bar.addlink({.caption = "Go", .command = "Go"}), index);
  EXPECT_FALSE(bar.addhelp());
  EXPECT_FALSE(bar.indexof("blank"));
  // Case is ignored and just the first match, index 1, is hidden; the second call returns false
  // and hides no further link.
  EXPECT_TRUE(bar.setvisible("gO", false));
  EXPECT_FALSE(bar.setvisible("go", false));
  EXPECT_EQ(bar.visibility(), "10" + std::string(78, '1'));

  bar.clear();
  // Enabling or clicking a slot of the cleared bar must have no effect.
  bar.setenabledat(3, true);
  bar.click(3);
  EXPECT_EQ(bar.visibility(), std::string(80, '0'));
  EXPECT_TRUE(clicks.empty());
}

TEST_F(toolbar, clicks_the_enabled_link_that_took_a_left_press_without_a_drag) {
  add_links({"One", "Two", "Off"}, 60);
  bar.setenabled("Off", false);
  ui.click("Off");
  ui.right_click("One");
  ui.drag("One", "Two");
  EXPECT_TRUE(clicks.empty());

  // From pixel 59 of a 60 pixel link to pixel 1 of the next is too short a way for a drag, so the
  // click belongs to the link that took the press.
  ui.move_to(on_link(0, 59));
  ui.button_down();
  ui.move_to(on_link(1, 1));
  ui.button_up();
  EXPECT_EQ(clicks, texts{"One"});
  EXPECT_EQ(bar.lastclicked(), 0);
}

TEST_F(toolbar, repaints_only_itself_for_a_hover_and_gives_the_links_hint) {
  ui.set_setting("realtimehelp", "0");
  add_links({"One", "Two"});
  ui.hover("One");
  // Discards what the first hover painted, so that the next call returns the second hover's
  // repaint alone.
  std::ignore = ui.host().take_presented();
  ui.hover("Two");
  EXPECT_EQ(ui.host().take_presented(), std::vector{bar.bounds()});
  EXPECT_EQ(bar.hinttext(), "Runs Two");
}

TEST_F(toolbar, lets_a_handler_clear_or_free_it) {
  bar.options().onlinkcommand = [this](std::string_view, const command_report& pick) {
    clicks.push_back(pick.reportcommand);
    return true;
  };
  // Emptying the bar from its click handler must not cost the command handler its report.
  bar.options().onlinkclick = [](tbasictoolbar& sender) { sender.clear(); };
  add_links({"Clear"});
  ui.click("Clear");
  EXPECT_EQ(clicks, texts{"Clear"});

  bar.options().onlinkclick = [](tbasictoolbar& sender) { sender.free(); };
  // Both links have the same time to run, and the first frees the bar, so the second must not
  // fire. After that, bar is a dangling reference and the test asks the window instead.
  bar.addtimedlink({.caption = "Free"}, 1);
  bar.addtimedlink({.caption = "Too late"}, 1);
  ui.advance(2s);
  EXPECT_FALSE(window.hastoolbar());
  EXPECT_EQ(clicks, texts{"Clear"});
}

TEST_F(toolbar, runs_system_commands_itself_and_hands_on_unknown_ones) {
  windowinghooks().showoptions = [this](tbasicsystem&) { clicks.emplace_back("the options"); };
  bar.addoptions();
  // The options link has index 0, so these take 1, 2 and 3, and link(2) below is sys:max.
  add_links({"SYS:OnTop", "sys:max", "sys:other"});
  ui.click("Options");
  ui.click("sys:other");
  ui.click("SYS:OnTop");
  ui.click("sys:max");
  ui.settle();

  // The on-top and maximise commands are absent because the bar ran them itself.
  EXPECT_EQ(clicks, (texts{"the options", "sys:other"}));
  EXPECT_TRUE(applied().ontop && bar.link(1).highlight && bar.link(1).flash);
  EXPECT_TRUE(ui.system().host().ismaximised() && bar.link(2).down);
}

TEST_F(toolbar, opens_the_help_the_mixer_the_splash_and_the_about_window) {
  const std::string mixer = ui.host().scratch_folder() + "pavucontrol";
  // With the search path cut down to the still empty scratch folder no mixer can be found,
  // whatever the machine has installed.
  ui.host().set_environment("PATH", ui.host().scratch_folder());
  corehooks().toggle_help_panel = [this] { clicks.emplace_back("the help"); };
  add_links({"sys:help", "sys:mixer", "sys:splash", "sys:about"});
  ui.click("sys:help");
  EXPECT_EQ(clicks, texts{"the help"});
  EXPECT_FALSE(ui.enabled("sys:mixer"));

  // The program appears while the bar is already showing, and the link has to become enabled
  // before the click can work.
  std::filesystem::create_symlink("/bin/true", mixer);
  forget_volume_control();
  ui.advance(600ms);
  ui.click("sys:mixer");
  EXPECT_EQ(ui.host().opened(), texts{mixer});

  ui.click("sys:splash");
  EXPECT_EQ(ui.system().activewindow()->windowkind(), window_kind::splash);
  ui.advance(3s);
  ui.click("sys:about");
  EXPECT_EQ(ui.system().modaldepth(), 1);
}

TEST_F(toolbar, blinks_an_icon_only_while_its_link_flashes) {
  bar.addlink({.icon = icon_id::stop, .command = "stop"});
  ui.settle();
  const point on_icon = on_link(0, iconpicturesize(icon_id::stop).width / 2) + point{0, 5};
  const auto colors_shown = [&] {
    std::set<colorvalue> colors;
    // Eight looks 200 ms apart cover 1.6 seconds; a flashing link shows two colours in that time,
    // a steady one a single colour.
    for (int look = 0; look < 8; ++look) {
      ui.advance(200ms);
      colors.insert(ui.pixel(on_icon));
    }
    return colors.size();
  };

  bar.setflash("stop", true);
  EXPECT_EQ(colors_shown(), 2U);
  bar.setflash("stop", false);
  EXPECT_EQ(colors_shown(), 1U);
}

TEST_F(toolbar, fills_a_link_as_far_as_its_progress) {
  // Progress is a percentage: 0.5 fills half a pixel of 100, so pixel 1 stays plain, while 50
  // fills pixel 45 and not pixel 55.
  for (const double progress : {0.5, 50.0}) bar.addlink({.caption = ".", .fixedwidth = 100, .progress = progress});
  ui.settle();
  const colorvalue plain = ui.pixel(on_link(0, 90));
  EXPECT_EQ(ui.pixel(on_link(0, 1)), plain);
  EXPECT_NE(ui.pixel(on_link(1, 45)), plain);
  EXPECT_EQ(ui.pixel(on_link(1, 55)), plain);
}

TEST_F(toolbar, switches_pages_and_shared_pages_everywhere) {
  window.addpage({.name = "plus~one", .topcaption = "One"});
  const tbasicscroll& second = window.addpage({.name = "plus~Two", .topcaption = "Two"});
  // Differs from the window's page in case alone, and must still be switched along with it.
  window.subpanel().addpage({.name = "plus~two"});
  window.showpage("plus~one");
  ui.settle();
  EXPECT_TRUE(bar.link(0).down);

  ui.click("Two");
  EXPECT_TRUE(second.visible() && bar.link(1).down && !bar.link(0).down);
  EXPECT_EQ(window.subpanel().currentpage(), "plus~two");
  EXPECT_TRUE(clicks.empty());
}

TEST_F(toolbar, counts_down_only_in_the_top_dialog_and_ends_it_with_the_links_value) {
  open_dialog({.bounds = {50, 50, 400, 300}, .caption = "Below", .okseconds = 4});
  open_dialog({.bounds = {90, 90, 440, 340}, .caption = "Above", .cancelseconds = 1200});
  // Ten seconds would use up the lower dialog's four, but it does not count down while another
  // dialog is above it.
  ui.advance(10s);
  EXPECT_TRUE(ui.shows("Cancel - 1,189s"));
  ui.click("Cancel");
  EXPECT_EQ(clicks, texts{"Above cancelled"});
  ui.advance(3s);
  EXPECT_EQ(clicks, (texts{"Above cancelled", "Below accepted"}));
}

TEST_F(toolbar, wraps_links_and_breaks_only_rows_that_hold_one) {
  // A plus breaks the row and a minus draws a separator. At width 300, B starts at 127 and C would
  // end past 320, so C wraps. The leading plus and the second of the pair stand on empty rows and
  // break nothing, which leaves three rows.
  add_links({"+", "A", "-", "B", "C", "+", "+", "D"}, 100);
  const toolbar_arrangement placed = bar.arrange(300);
  ASSERT_EQ(placed.links.size(), 4U);
  EXPECT_EQ(placed.rowcount, 3);
  EXPECT_EQ(placed.links[0].area.left, 6);
  EXPECT_EQ(placed.separators.at(0).left, 117);
  EXPECT_EQ(placed.links[1].area.left, 127);
  EXPECT_EQ(placed.links[2].area.origin(), placed.links[0].area.origin() + (point{0, bar.rowheight() + 2}));
  // Three rows have two gaps of 2 pixels between them, which is one of the fours; the other is the
  // margin.
  EXPECT_EQ(bar.prefheight(300), 4 + 3 * bar.rowheight() + 4);

  EXPECT_TRUE(bar.arrange(0).links.empty());
  // A link wider than the bar still gets a row of its own, so four links need four rows.
  EXPECT_EQ(bar.arrange(20).rowcount, 4);
  EXPECT_EQ(bar.height(), bar.prefheight(bar.width()));
}

TEST_F(toolbar, mirrors_a_right_aligned_bar_but_not_the_content_of_its_links) {
  bar.options().buttonstyle = bar.options().rightaligned = true;
  bar.settitle("Title");
  bar.addlink({.caption = "A", .icon = icon_id::ok});
  // The width of -50 comes out as 202 pixels in the bar of 402 arranged below.
  bar.addcenteredlink({.icon = icon_id::ok}, -50);
  const toolbar_arrangement placed = bar.arrange(402);
  const placed_link& first = placed.links.at(0);
  const placed_link& second = placed.links.at(1);

  EXPECT_EQ(first.area.right, 400);
  // The links run from right to left, but the icon stays to the left of its text.
  EXPECT_LT(first.icon_left, first.text_left);
  EXPECT_EQ(second.area.right, first.area.left - 10);
  EXPECT_EQ(second.area.width(), 202);
  // Centred content leaves equal space on both sides, give or take a pixel of rounding.
  EXPECT_NEAR(second.icon_left - second.area.left, second.area.right - second.text_left, 1);
}

}  // namespace
}  // namespace orvin
