#include "windowing/panels/scrollbar/scrollbar.h"

#include "core/numbers.h"
#include "windowing/panels/panel_fixture.h"
#include "windowing/panels/scrollbar/scrollbar_geometry.h"

namespace orvin {
namespace {

using namespace std::chrono_literals;

class scrollbar : public panel_test {
protected:
  scrollbar() : panel_test({.settings = {{"minimalscroll", "0"}}}) {
    bar.setheight(300);
    bar.placement().optionflag = false;
    bar.setrange(50, 0, 100);
    ui.settle();
  }

  [[nodiscard]] point middle_of(const rect& part) const {
    return bar.bounds().origin() + point{(part.left + part.right) / 2, (part.top + part.bottom) / 2};
  }

  tbasicscrollbar& bar = addscrollbar(main);
};

TEST_F(scrollbar, corrects_its_range_and_reports_only_changes) {
  int reports = 0;
  bar.options().onscroll = [&] { ++reports; };
  bar.setrange(50, 0, 10);
  EXPECT_EQ(bar.position(), 10);
  bar.setposition(11);
  bar.setrange(5, 20, 10);
  EXPECT_THAT((std::array{bar.position(), bar.minimum(), bar.maximum()}), testing::Each(20));
  bar.setrangeex({1, 0, 2}, false);
  EXPECT_EQ(reports, 2);
}

TEST_F(scrollbar, keeps_its_thumb_in_the_track_for_any_range_and_either_direction) {
  for (const scroll_range range : {scroll_range{0, 0, 0}, {100, 0, 100}, {max_int, min_int, max_int}}) {
    for (const bool minimal : {false, true}) {
      const auto upright = measure_scrollbar({.size = {20, 300}, .border = 1, .minimal = minimal}, range);
      const auto lying = measure_scrollbar({{300, 20}, 1, false, minimal}, range);
      EXPECT_EQ(intersection(upright.thumbrect, upright.trackrect), upright.thumbrect);
      EXPECT_GE(upright.thumbrect.height(), 24);
      EXPECT_GE(upright.thumbrect.bottom, upright.trackrect.bottom - 1);
      EXPECT_EQ(lying.thumbrect.width(), upright.thumbrect.height());
      EXPECT_EQ(upright.first.area.height() == 1, minimal);
    }
  }
  EXPECT_TRUE(measure_scrollbar({.size = {20, 40}}, {0, 0, 100}).thumbrect.empty());
}

TEST_F(scrollbar, steps_once_for_a_click_and_ever_faster_while_an_arrow_is_held) {
  bar.setrange(50, 0, 100'000);
  ui.click(middle_of(bar.geometry().first.area));
  EXPECT_EQ(bar.position(), 49);

  ui.move_to(middle_of(bar.geometry().second.area));
  ui.button_down();
  ui.advance(350ms);
  EXPECT_EQ(bar.position(), 49);
  ui.advance(1100ms);
  EXPECT_NEAR(bar.position(), 49 + 6, 1);
  ui.advance(20s);
  const int before = bar.position();
  ui.advance(1s);
  EXPECT_GT(bar.position() - before, 60);

  ui.button_up();
  const int released = bar.position();
  ui.advance(1s);
  EXPECT_EQ(bar.position(), released);
}

TEST_F(scrollbar, drags_from_where_it_was_and_sends_keys_but_not_the_wheel_through_onstep) {
  const point start = middle_of(bar.geometry().trackrect) + point{0, 80};
  ui.drag(start, start - point{0, 30});
  EXPECT_EQ(bar.position(), 20);

  bar.options().onstep = [](int step) { return 3 * step; };
  ui.press(key_code::page_down);
  EXPECT_EQ(bar.position(), 50);
  ui.wheel(2);
  EXPECT_EQ(bar.position(), 48);

  bar.setenabled(false);
  ui.press(key_code::end);
  EXPECT_EQ(bar.position(), 48);
}

}  // namespace
}  // namespace orvin
