/*
 * Drives popup menus, anchored lists and the font selector through simulated mouse, keyboard and
 * clock input. The fixture starts the blocking call inside ui.start, which lets the test body go
 * on and act as the user. When the popup ends, its answer lands in result or font, so those are
 * read after the input that closes it. The popup under test is reached through the system's top
 * dialog and focused control.
 */
#include "windowing/bars/popups.h"

#include <gtest/gtest.h>

#include "look/fonts/font_names.h"
#include "sample_lists.h"
#include "support/drivers/ui_driver.h"
#include "windowing/bars/menu.h"
#include "windowing/bars/toolbar.h"
#include "windowing/panels/window_factories.h"

namespace orvin {
namespace {

using namespace std::chrono_literals;

class popups : public testing::Test {
protected:
  // Puts the pointer at a known place, because a plain popup opens where the pointer is.
  popups() { ui.click({200, 150}); }

  void open(tstr8 list, popup_options options = {}) {
    ui.start([this, list = std::move(list), options] { result = popupmenucore(ui.system(), list, options); });
  }

  void open_named(const std::string& name) {
    ui.start([this, name] { popupmenunamed(ui.system(), numbered_list(60), name); });
  }

  void open_fonts(const std::string& name) {
    ui.start([this, name] { font = selectfont(ui.system(), name); });
  }

  [[nodiscard]] bool is_open() { return ui.system().topdialog() != nullptr; }
  // Needs an open popup whose list holds the focus; the reference cast throws std::bad_cast for
  // another kind of control.
  tbasicmenu& shown_list() { return dynamic_cast<tbasicmenu&>(*ui.system().focused()); }

  popup_result result;
  std::optional<std::string> font;
  // Must be declared before window, whose initialiser already uses ui.system().
  ui_driver ui;
  tbasicscroll& window = newmainwindow(ui.system());
};

TEST_F(popups, opens_at_the_pointer_with_room_for_every_item_and_reports_the_pick) {
  open(list_of({{.caption = "Colours", .title = true},
                {.color = 255, .caption = "Red", .command = "red", .value = 7},
                {.caption = "Nothing", .command = "nothing", .value = 0}}));
  EXPECT_EQ(ui.system().topdialog()->bounds().origin(), (point{200, 150}));
  EXPECT_EQ(shown_list().height(), 3 * shown_list().rowheight());
  // A click on the title row picks nothing and leaves the popup open, otherwise the click on Red
  // would find no list.
  ui.click("Colours");
  ui.click("Red");
  EXPECT_FALSE(is_open());
  EXPECT_EQ(result.report.reportvalue, 7);
  EXPECT_EQ(result.report.reportcommand, "red");
  EXPECT_EQ(result.report.reportcode, 255);

  open(list_of({{.caption = "Nothing", .command = "nothing", .value = 0}}));
  ui.click("Nothing");
  // A value of 0 does not count as a pick, although the command is still reported.
  EXPECT_FALSE(result.picked());
  EXPECT_EQ(result.report.reportcommand, "nothing");
}

TEST_F(popups, ends_without_a_pick_on_escape_or_a_click_elsewhere) {
  const int controls = live_count(object_kind::control);
  // A list without items opens no popup at all.
  open(list_of({}));
  EXPECT_FALSE(is_open());
  open(numbered_list(3));
  ui.press(key_code::escape);
  EXPECT_FALSE(is_open() || result.picked());
  open(numbered_list(3));
  ui.click({700, 500});
  EXPECT_FALSE(is_open() || result.picked());
  EXPECT_EQ(live_count(object_kind::control), controls);
}

TEST_F(popups, an_arrow_key_only_selects) {
  // Two presses of Down end on c1 in the menu style, which starts with nothing selected, but on c2
  // in the single style, which starts at item 0.
  for (const auto& [style, command] : {std::pair(select_style::menu, "c1"), std::pair(select_style::single, "c2")}) {
    open(numbered_list(5), {.style = style});
    ui.press(key_code::down);
    ui.press(key_code::down);
    ASSERT_TRUE(is_open());
    ui.press(key_code::enter);
    EXPECT_EQ(result.report.reportcommand, command);
  }
}

TEST_F(popups, hangs_a_list_below_its_anchor_and_gives_the_index_picked) {
  const tbasiccontrol& anchor = window.toolbar();
  ui.settle();
  ui.start([&] { result = popupmenufor(anchor, numbered_list(5), 2); });
  EXPECT_EQ(ui.system().topdialog()->bounds().top, anchor.bounds().bottom);
  EXPECT_EQ(shown_list().current(), 2);
  ui.click("Item 4");
  EXPECT_EQ(result.position.current, 4);

  // The command c70 outranks the index 2, and the list scrolls until that item shows.
  ui.start([&] { result = popupmenufor(anchor, numbered_list(99), 2, "c70"); });
  EXPECT_TRUE(ui.shows("Item 70"));
  ui.press(key_code::enter);
  EXPECT_EQ(result.position.current, 70);
}

TEST_F(popups, remembers_the_last_pick_of_twenty_names) {
  const auto visit = [this](const std::string& name) {
    open_named(name);
    const std::pair place(shown_list().toprow(), shown_list().current());
    // Moves the selection and then escapes, so a place that was not picked must not replace the
    // remembered one.
    ui.press(key_code::down);
    ui.press(key_code::escape);
    return place;
  };
  const auto visit_others = [&](int count) {
    for (int number = 0; number < count; ++number) visit("other" + std::to_string(number));
  };

  open_named("Colours");
  ui.wheel(-5);
  ui.click("Item 7");
  // Nineteen other names and Colours make twenty, so the first one is still remembered, and is
  // found whatever its case.
  visit_others(19);
  EXPECT_EQ(visit("colours"), std::pair(5, 7));
  // The visit just before made this name recent again, so one more name pushes out another.
  visit("one more");
  EXPECT_EQ(visit("colours"), std::pair(5, 7));
  visit_others(20);
  EXPECT_EQ(visit("colours"), std::pair(0, 0));
}

TEST_F(popups, serves_the_menu_of_any_control) {
  tbasiccontrol& control = window.addcontrol();
  control.setheight(40);
  control.sethasmenu(true);
  control.events().onmenufill = [](menu_request& menu) { menulistadd(menu.list, {.caption = "Go", .command = "go"}); };
  control.events().onmenucommand = [this](std::string_view, const command_report& pick) {
    result.report = pick;
    return true;
  };
  ui.settle();
  ui.right_click(control);
  ui.click("Go");
  EXPECT_EQ(result.report.reportcommand, "go");
}

TEST_F(popups, selects_a_font_and_gives_up_after_two_minutes) {
  const std::vector<std::string> names = listfonts();
  // Up from the last name needs a name before it to land on.
  ASSERT_GE(names.size(), 2U);
  open_fonts(names.back());
  EXPECT_TRUE(ui.shows(names.back()));
  ui.press(key_code::up);
  ui.press(key_code::enter);
  EXPECT_EQ(font, names[names.size() - 2]);

  open_fonts(names.back());
  ui.advance(121s);
  EXPECT_FALSE(is_open());
  // The timeout overwrites the font picked earlier with an empty optional.
  EXPECT_FALSE(font);
}

TEST_F(popups, starts_at_the_font_that_draws_a_name_which_is_not_installed) {
  const std::string drawn = installedfontfor("Arial");
  // If the drawing font stood first, a list that simply starts at its top would pass as well.
  if (drawn == "Arial" || drawn == listfonts().front()) GTEST_SKIP() << "Arial is installed, or stands first";
  open_fonts("Arial");
  ui.press(key_code::enter);
  EXPECT_EQ(font, drawn);
}

TEST_F(popups, keeps_the_font_when_there_is_none_to_select) {
  open_fonts("Mine");
  shown_list().load({});
  ui.click("OK");
  EXPECT_EQ(font, "Mine");
}

}  // namespace
}  // namespace orvin
