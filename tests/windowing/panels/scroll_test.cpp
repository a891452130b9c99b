#include "windowing/panels/scroll.h"

#include <vector>

#include "windowing/bars/menu.h"
#include "windowing/bars/toolbar.h"
#include "windowing/modal.h"
#include "windowing/panels/layout/child_flow.h"
#include "windowing/panels/layout/columns.h"
#include "windowing/panels/panel_fixture.h"
#include "windowing/panels/scrollbar/scrollbar.h"
#include "windowing/panels/strips/help_bar.h"
#include "windowing/panels/strips/status.h"
#include "windowing/panels/title_bar/head.h"

namespace orvin {
namespace {

using namespace std::chrono_literals;

TEST(child_flow, wraps_rows_at_the_right_edge_and_stacks_the_rest) {
  child_flow flow(100);
  const flow_item beside = {.size = {40, 10}, .stacked = false, .gapx = 5, .gapy = 2};
  EXPECT_EQ(flow.place({.size = {1, 20}, .gapy = 3}), rect::at({0, 3}, {100, 20}));
  EXPECT_EQ(flow.place(beside), rect::at({5, 23}, {40, 10}));
  EXPECT_EQ(flow.place(beside), rect::at({50, 23}, {40, 10}));
  EXPECT_EQ(flow.place(beside), rect::at({0, 35}, {40, 10}));
  EXPECT_EQ(flow.height(), 47);
  EXPECT_EQ(flow.place({.size = {1, 8}, .gapy = 1}), rect::at({0, 48}, {100, 8}));
  EXPECT_EQ(flow.place({.size = {300, 5}, .stacked = false}), rect::at({0, 56}, {100, 5})) << "cut, not wrapped";
}

using panel = panel_test;

TEST_F(panel, keeps_its_fixed_parts_to_its_edges_and_stretches_the_last_child_between) {
  ui.set_setting("realtimehelp", "1");
  main.setnoscroll(true);
  tbasiccontrol& content = main.addcontrol();
  content.placement().autoheight = true;
  add_block(main.subpanel(), {10, 70});
  main.bottombar().addlink({.caption = "OK"});
  main.status();
  main.toolbar().addoptions();
  ui.settle();

  const rect inner = main.clientarea();
  int top = inner.top;
  for (const tbasiccontrol* part : std::vector<tbasiccontrol*>{&main.head(), &main.helpbar(), &main.toolbar(), &content,
                                                               &main.subpanel(), &main.bottombar(), &main.status()}) {
    if (part == &main.bottombar()) ++top;
    EXPECT_GT(part->height(), 0);
    EXPECT_EQ(part->bounds(), rect::at({inner.left, top}, {inner.width(), part->height()}));
    top += part->height();
  }
  EXPECT_EQ(top - 1, inner.bottom);
  EXPECT_EQ(main.subpanel().height(), 70);
  EXPECT_FALSE(main.bar().visible());
}

TEST_F(panel, scrolls_by_wheel_keys_and_dragging_but_only_as_far_as_its_content_goes) {
  tbasicscroll& box = floating_panel({300, 200});
  tbasiccontrol& content = add_block(box, {10, 150});
  ui.settle();
  ui.wheel(-1);
  EXPECT_EQ(box.scrollpos(), 0);
  EXPECT_FALSE(box.bar().enabled());

  content.setheight(1000);
  box.setpendingscroll(500);
  ui.settle();
  EXPECT_EQ(content.top(), -500);
  EXPECT_EQ(content.visiblearea(), rect::at({}, {300 - box.bar().width(), 200}));

  ui.wheel(-2);
  EXPECT_EQ(content.top(), -540);
  for (const auto& [key, position] : {std::pair{key_code::up, 520},
                                      {key_code::page_down, 620},
                                      {key_code::end, 800},
                                      {key_code::down, 800},
                                      {key_code::home, 0}}) {
    ui.press(key);
    EXPECT_EQ(content.top(), -position);
  }
  ui.drag({50, 150}, {50, 60});
  EXPECT_EQ(content.top(), -90);

  ui.click(box.bar());
  ui.wheel(1);
  EXPECT_EQ(content.top(), -70) << "the bar leaves the wheel to its panel";
}

TEST_F(panel, gives_the_side_panel_what_the_reserve_leaves) {
  tbasicscroll& box = floating_panel({700, 300});
  box.status();
  for (const auto& [reserve, side_width] : {std::pair{-50, 210}, {600, 100}, {800, 0}}) {
    box.setside({.sidereserve = reserve, .sidewidth = -30}, true);
    ui.settle();
    EXPECT_EQ(box.sidepanel().bounds(), (rect{700 - side_width, 0, 699, box.status().top() - 1}));
    EXPECT_EQ(box.status().width(), 700);
  }

  box.setside({.sidewidth = 100, .sidegap = 4, .sideplacement = true}, true);
  ui.settle();
  EXPECT_EQ(box.sidepanel().bounds(), (rect{600, 0, 699, 299}));
  EXPECT_EQ(box.status().width(), 596);

  box.showside(false);
  ui.settle();
  EXPECT_EQ(box.status().width(), 700);
}

TEST_F(panel, puts_the_side_panel_between_the_menu_list_and_the_column_row) {
  tbasicscroll& box = floating_panel({700, 300});
  box.menu().setvirtual(3);
  tbasiccols& row = box.autocols();
  add_block(row.column(0), {10, 50});
  box.setside({.sidewidth = 100}, true);
  ui.settle();
  ASSERT_GT(box.menu().height(), 0);
  ASSERT_LT(row.top(), 300);
  EXPECT_EQ(box.sidepanel().bounds(), (rect{600, box.menu().bounds().bottom + 1, 699, row.bounds().top - 1}));

  // A column row that takes all the height has the side panel beside it.
  add_block(row.column(1), {10, 500});
  ui.settle();
  ASSERT_EQ(row.top(), 0);
  EXPECT_EQ(box.sidepanel().bounds(), (rect{600, 0, 699, 299}));
}

TEST_F(panel, shows_one_page_at_a_time) {
  const tbasiccontrol& untagged = add_block(main, {10, 10});
  const tbasicscroll& user = main.addpage({.name = "user", .topcaption = "First"});
  tbasicscroll& other = main.addpage({.name = "Other", .bottomcaption = "Second", .indent = 12});
  const tbasiccontrol& content = add_block(other, {10, 40});
  main.showpage("");
  ui.settle();
  EXPECT_TRUE(user.showing() && !other.showing());

  ui.click("Second");
  EXPECT_TRUE(!user.showing() && other.showing() && untagged.showing());
  EXPECT_EQ(other.bounds().top, untagged.bounds().bottom + 1);
  EXPECT_EQ(content.top(), other.borderwidth() + 12);
  EXPECT_EQ(content.visiblearea(), content.bounds());
}

TEST_F(panel, fits_a_dialog_to_its_content_but_not_beyond_the_surface) {
  const scoped_control dialog(newwindow(system, {.bounds = {0, 0, 399, 99}, .caption = "Rename", .okseconds = 0}));
  tbasiccontrol& content = add_block(*dialog, {10, 120});
  dialog->fitdialog();
  ui.settle();
  EXPECT_EQ(dialog->clientrect(&content), content.bounds());
  EXPECT_NEAR(dialog->top(), (system.surfaceheight() - dialog->height()) / 2, 1);

  content.setheight(5000);
  EXPECT_EQ(dialog->prefheight(400), system.surfaceheight());
}

TEST_F(panel, as_a_dialog_answers_by_its_buttons_its_keys_and_its_countdown) {
  std::vector<bool> answers;
  const auto ask = [&] {
    const scoped_control dialog(newwindow(system, {.bounds = {50, 50, 449, 299}, .cancelseconds = 5, .okseconds = 0}));
    answers.push_back(showmodal(*dialog));
  };
  for (const char* button : {"OK", "Cancel", "Close"}) {
    ui.start(ask);
    ui.click(button);
  }
  ui.start(ask);
  ui.press(key_code::enter);
  ui.start(ask);
  ui.advance(7s);
  EXPECT_THAT(answers, testing::ElementsAre(true, false, false, true, false));
}

using column_row = panel_test;

TEST_F(column_row, shares_its_width_and_stretches_the_column_placed_last) {
  tbasiccols& row = floating_panel({500, 100}).cols();
  const std::vector<tbasicscroll*> columns = {&row.column(0), &row.column(1), &row.column(2)};
  ui.settle();
  EXPECT_EQ(columns[0]->bounds(), (rect{0, 0, 100, 99}));
  EXPECT_EQ(columns[1]->bounds(), (rect{105, 0, 205, 99}));
  EXPECT_EQ(columns[2]->bounds(), (rect{210, 0, 499, 99}));

  row.setcolumnwidth(2, 0);
  ui.settle();
  EXPECT_EQ(columns[1]->bounds(), (rect{105, 0, 499, 99}));
  EXPECT_FALSE(columns[2]->onsurface());

  row.setdirection(column_direction::bottom_to_top);
  ui.settle();
  EXPECT_EQ(columns[1]->bounds(), (rect{0, 0, 499, 20}));
  EXPECT_EQ(columns[0]->bounds(), (rect{0, 25, 499, 99}));

  row.setcolumnvisible(1, false);
  ui.settle();
  EXPECT_EQ(columns[0]->bounds(), row.bounds());

  row.setcolumnwidth(0, -150);
  row.setscaletext(0, false);
  EXPECT_EQ(row.columnwidth(0, 1000), 150);
  EXPECT_EQ(row.columnwidth(0, 100), 100);
}

TEST_F(column_row, in_auto_mode_is_as_high_as_its_tallest_column_that_does_not_scroll) {
  tbasiccols& row = floating_panel({500, 300}).autocols();
  add_block(row.column(0, 30, true), {10, 250});
  ui.settle();
  EXPECT_EQ(row.height(), 300);

  add_block(row.column(1), {10, 40});
  add_block(row.column(2), {10, 90});
  ui.settle();
  EXPECT_EQ(row.bounds(), (rect{0, 210, 499, 299}));
  EXPECT_EQ(row.column(0).bar().maximum(), 160);
}

}  // namespace
}  // namespace orvin
