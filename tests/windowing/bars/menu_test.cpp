/*
 * Tests the list control by sending keys, clicks, drags and typing through a driver, then checking
 * the current row, the scroll position and the reported picks. Each test gets a fresh window and
 * list, and the fixture's handler appends the command of a pick to a shared record, so that order
 * and number can be compared. Rows count from 0, and row 3 of the numbered list has the caption
 * "Item 3", the hint "Help 3" and the command "c3".
 */
#include "windowing/bars/menu.h"

#include <gtest/gtest.h>

#include "look/settings.h"
#include "sample_lists.h"
#include "support/drivers/ui_driver.h"
#include "windowing/modal.h"
#include "windowing/paint_info.h"
#include "windowing/panels/scrollbar/scrollbar.h"
#include "windowing/panels/window_factories.h"

namespace orvin {
namespace {

using texts = std::vector<std::string>;

/// A focused list of 100 items, of which 10 are in view.
class menu : public testing::Test {
protected:
  menu() {
    list.options().onpick = [this](tbasicmenu& sender) { picks.push_back(sender.report().reportcommand); };
    window.addcontrol();  // The last child would be stretched.
    list.setfocus();
    ui.settle();
  }

  // rowrect counts from the list's own corner, so the origin of its bounds is added. The point
  // lies 8 below the top of the row.
  point on_row(int index, int x = 30) { return list.bounds().origin() + list.rowrect(index).origin() + point{x, 8}; }
  [[nodiscard]] std::pair<int, int> selection() const { return {list.current(), list.selcount()}; }

  // Declared before ui and so destroyed after it, because the onpick handler writes here.
  texts picks;
  ui_driver ui;
  tbasicscroll& window = newmainwindow(ui.system());
  tbasicmenu& list = addmenu(window, "A list", numbered_list(100), 10);
};

TEST_F(menu, moves_by_keys_and_picks_as_it_goes) {
  struct step {
    key_code key;
    int current;
    int top;
  };
  // Each entry holds a key, then the current row and top row expected after it. A page key goes to
  // the edge of the view first and moves by 10 once it is there: page_down takes row 0 to 9, but
  // row 10, the last of rows 1 to 10, to 20.
  const std::vector<step> steps = {
      {key_code::down, 0, 0},        {key_code::page_down, 9, 0}, {key_code::tab, 10, 1},
      {key_code::page_down, 20, 11}, {key_code::end, 99, 90},     {key_code::right, 99, 90},
      {key_code::page_up, 90, 90},   {key_code::up, 89, 89},      {key_code::page_up, 79, 79},
      {key_code::home, 0, 0},        {key_code::left, 0, 0}};
  for (const step& each : steps) {
    ui.press(each.key);
    ASSERT_EQ(list.current(), each.current);
    ASSERT_EQ(list.toprow(), each.top);
    ASSERT_EQ(list.scrollbar().position(), each.top);
    ASSERT_EQ(picks.back(), "c" + std::to_string(each.current));
  }
}

TEST_F(menu, selects_what_a_click_picks_and_tells_of_a_double_click) {
  list.options().ondoublepick = [this](tbasicmenu&) { picks.emplace_back("double"); };
  list.select(1);
  ui.hover("Item 3");
  EXPECT_EQ(list.hinttext(), "Help 3");
  EXPECT_EQ(list.current(), 1);
  ui.click("Item 3");
  EXPECT_EQ(list.current(), 3);
  ui.double_click("Item 5");
  // The click gives "c3", and the double click gives "c5" for each of its two presses before
  // "double". Calling select(1) adds nothing.
  EXPECT_EQ(picks, (texts{"c3", "c5", "c5", "double"}));
}

TEST_F(menu, scrolls_by_wheel_bar_and_drag_without_picking) {
  ui.wheel(-3);
  EXPECT_EQ(list.toprow(), 3);
  list.scrollbar().setposition(20);
  ui.drag(on_row(26), on_row(22));
  // Dragging the content up by 26 - 22 = 4 rows moves the top row from 20 to 24.
  EXPECT_EQ(list.toprow(), 24);
  EXPECT_TRUE(picks.empty());
}

TEST_F(menu, selects_ranges_by_drag_and_by_shift) {
  list.setselectstyle(select_style::multiple);
  ui.drag(on_row(7), on_row(3));
  // Rows 3 to 7 are selected, and the current row is 3, where the drag ended.
  EXPECT_EQ(selection(), std::pair(3, 5));

  ui.key_down(platform::key::shift);
  ui.press(key_code::down);
  ui.press(key_code::down);
  ui.key_up(platform::key::shift);
  // Shift extends from row 3, not from row 7 where the drag began, so two steps down leave rows 3
  // to 5.
  EXPECT_EQ(selection(), std::pair(3, 3));

  // A drag this close to the scroll bar scrolls even in the multiple style: from row 8 to row 2 it
  // moves the top by 6 and leaves the selection alone.
  const int near_bar = list.width() * 9 / 10;
  ui.drag(on_row(8, near_bar), on_row(2, near_bar));
  EXPECT_EQ(list.toprow(), 6);
  EXPECT_EQ(selection(), std::pair(3, 3));
}

TEST_F(menu, never_picks_a_heading_or_a_disabled_item) {
  list.load(list_of({{.caption = "Heading", .title = true}, {.caption = "Off", .enabled = false}}));
  for (const char* caption : {"Heading", "Off"}) {
    ui.click(caption);
    ui.press(key_code::enter);
    ui.press(key_code::space);
  }
  EXPECT_TRUE(picks.empty());
}

TEST_F(menu, types_ahead_with_characters_only_and_prefers_exact_matches) {
  // What Ctrl+A would be if its code were cut to a character.
  const std::string lookalike(1, static_cast<char>(ctrl_key('A')));
  list.load(list_of({{.caption = "Bean", .command = "x"},
                     {.caption = lookalike, .command = "other"},
                     {.caption = "bean", .command = "X"}}));
  ui.press(ctrl_key('A'));
  ui.type("BBq");
  // Typing ignores case: the first B picks row 2, and the second wraps round to row 0. Neither q
  // nor Ctrl+A picks anything.
  EXPECT_EQ(picks, (texts{"X", "x"}));

  EXPECT_EQ(list.findcaption("bean"), 2);
  // No caption matches "BEAN" exactly, so the first one that matches without regard to case is
  // found.
  EXPECT_EQ(list.findcaption("BEAN"), 0);
  EXPECT_EQ(list.findcommand("X"), 2);
  EXPECT_FALSE(list.findcommand("none"));
}

TEST_F(menu, loads_any_list_but_the_same_and_sets_the_scroll_range) {
  list.selectshow(50);
  list.sethover(45);
  list.load(numbered_list(100));
  // Loading an equal list changes nothing, so the hover stays; the different list below clears it.
  EXPECT_EQ(list.hover(), 45);

  list.options().keeptop = true;
  list.load(numbered_list(30));
  // With 30 items and 10 in view the top row can be at most 20 and the last item is 29, so the old
  // top row and current item 50 are cut down to these.
  EXPECT_EQ(list.scrollbar().maximum(), 20);
  EXPECT_EQ(list.toprow(), 20);
  EXPECT_EQ(list.current(), 29);
  EXPECT_FALSE(list.hover());

  list.load({});
  ui.press(key_code::down);
  ui.click(list);
  EXPECT_FALSE(list.scrollbar().visible());
  // An empty list still asks for the height of one row.
  EXPECT_EQ(list.prefheight(100), list.rowheight() + 2);
  EXPECT_TRUE(picks.empty());
}

TEST_F(menu, asks_a_virtual_list_only_for_the_rows_in_view) {
  list.setvirtual(20'000);
  // Without an onitem handler a virtual item shows its number between question marks.
  EXPECT_EQ(list.item(5)->caption, "??5??");

  int asked = 0;
  list.options().onitem = [&asked](int index, list_item& item) {
    ++asked;
    item.shown = "Row " + std::to_string(index);
  };
  ui.press(key_code::end);
  EXPECT_TRUE(ui.shows("Row 19999"));
  // The limit leaves room for painting the 10 visible rows several times, yet is far below 20,000.
  EXPECT_LT(asked, 100);
  // The handler refers to a local variable that ends before the list does, so it must not stay
  // installed.
  list.options().onitem = nullptr;
}

TEST_F(menu, lets_a_handler_reload_or_free_it) {
  list.options().onpick = [](tbasicmenu& sender) { sender.load(numbered_list(2)); };
  ui.press(key_code::end);
  // The report still holds the pick from before the reload, while the current row is cut down to
  // the last of the 2 new items.
  EXPECT_EQ(list.report().reportcommand, "c99");
  EXPECT_EQ(list.current(), 1);

  const control_ref<> watched = list;
  list.options().closeonpick = true;
  list.options().onpick = [](tbasicmenu& sender) { sender.free(); };
  ui.click("Item 0");
  // The reference list is dangling from here on, so the checks go through watched and window.
  // Although closeonpick is set, the window stays open once the handler has freed the list.
  EXPECT_FALSE(watched);
  EXPECT_TRUE(window.visible());
}

TEST_F(menu, is_as_wide_as_its_items_unless_told_to_keep_its_width) {
  const int for_short_captions = list.prefwidth();
  list.load(list_of({{.caption = "A caption of some length"}}));
  EXPECT_GT(list.prefwidth(), for_short_captions);

  list.placement().menuoption = false;
  // With menuoption off the preferred width is the present one, whatever the items need.
  EXPECT_EQ(list.prefwidth(), list.width());
}

TEST_F(menu, draws_a_line_under_an_item_that_ends_a_group) {
  list.load(list_of({{.caption = "Above", .command = "a", .separator = true}, {.caption = "Below", .command = "b"}}));
  ui.settle();
  const rect row = list.rowrect(0);
  const point under = list.bounds().origin() + point{row.left + row.width() / 2, row.bottom};
  EXPECT_EQ(ui.pixel(under), list.paintinfo().border);
  // Two pixels higher the colour must differ, which shows a thin line and not a filled area.
  EXPECT_NE(ui.pixel(under + point{0, -2}), list.paintinfo().border);
}

TEST_F(menu, follows_its_setting) {
  const tstr8 schemes = list_of({{.caption = "Army", .command = "?Army"},
                                 {.caption = "Black", .command = "?Black"},
                                 {.caption = "Default", .command = "?Default"}});
  const tbasicmenu& bound = addmenu(window, {}, schemes, 0, "colorname");
  // Row 2 is "Default", the value in force before the setting is loaded.
  EXPECT_EQ(bound.current(), 2);
  loadsyssettingstext("colorname: ?Black");
  ui.settle();
  EXPECT_EQ(bound.current(), 1);
}

TEST_F(menu, leaves_enter_to_its_dialog_unless_it_picks) {
  ui.start([this] {
    const scoped_control dialog(newdialog(ui.system(), {50, 50, 400, 300}));
    addmenu(*dialog, {}, list_of({{.caption = "Only"}}), 0).setfocus();
    picks.emplace_back(showmodal(*dialog) ? "accepted" : "cancelled");
  });
  ui.hover("Only");
  ui.press(key_code::enter);
  // The first Enter goes to the hovered item and leaves the dialog open; this list has no onpick
  // handler, so nothing is recorded. The second Enter is left to the dialog, which accepts.
  EXPECT_TRUE(picks.empty());
  ui.press(key_code::enter);
  EXPECT_EQ(picks, texts{"accepted"});
}

}  // namespace
}  // namespace orvin
