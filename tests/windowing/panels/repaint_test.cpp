// The real panels must ask for every layout and paint that they need.
#include <array>
#include <functional>
#include <random>
#include <string>

#include "imaging/host_pixels.h"
#include "support/samples/sample_images.h"
#include "windowing/bars/toolbar.h"
#include "windowing/panels/layout/columns.h"
#include "windowing/panels/panel_fixture.h"
#include "windowing/panels/strips/status.h"
#include "windowing/panels/strips/title.h"
#include "windowing/panels/title_bar/head.h"

namespace orvin {
namespace {

class panel_repaints : public panel_test {
protected:
  panel_repaints() : panel_test({.size = {520, 420}, .settings = {{"bordersize", "8"}}}) {
    for (const char* name : {"one", "two"}) {
      tbasicscroll& page = main.addpage({.name = name, .topcaption = name});
      for (int row = 0; row < 12; ++row) addtitle(page, row % 4 == 0, name + std::to_string(row), name);
    }
    main.showpage("one");
    main.status().setwidth(0, 90);
    main.status().setwidth(1, 90);
    for (int index = 0; index < 3; ++index) addtitleplain(columns.column(index, 30), "Column");
    floating.head().setbuttons(button_set::none);
    floating.setborder(4);
    floating.setbounds({250, 120, 449, 299});
    add_block(floating, {10, 400});
  }

  int below(int limit) { return static_cast<int>(random() % static_cast<unsigned>(limit)); }
  point anywhere() { return {20 + below(480), 60 + below(340)}; }
  tbasicimage shown() { return image_from_host(system.host().window().contents()); }

  std::minstd_rand random;
  tbasiccols& columns = main.subpanel().autocols();
  tbasicscroll& floating = floating_panel({});
};

TEST_F(panel_repaints, leave_the_pixels_of_a_full_layout_and_paint_after_random_changes) {
  const auto changes = std::to_array<std::function<void()>>({
      [&] { ui.hover(anywhere()); },
      [&] { ui.hover("Close"); },
      [&] { ui.click(anywhere()); },
      [&] { ui.wheel(below(5) - 3); },
      [&] { ui.drag(anywhere(), anywhere()); },
      [&] { ui.drag(floating.head(), anywhere()); },
      [&] { main.showpage(below(2) == 0 ? "one" : "two"); },
      [&] { main.setside({.sidewidth = 60 + below(60), .sideplacement = below(2) == 0}, below(2) == 0); },
      [&] { main.head().settitle(std::to_string(below(1000))); },
      [&] { main.status().settext(below(2), std::to_string(below(1000))); },
      [&] { main.status().setprogress(below(2), below(101)); },
      [&] { columns.setcolumnwidth(below(3), 10 * below(5)); },
      [&] { columns.setcolumnvisible(1 + below(2), below(2) == 0); },
  });
  for (int round = 0; round < 200; ++round) {
    const std::size_t change = random() % changes.size();
    changes[change]();
    ui.settle();
    const tbasicimage piecemeal = shown();
    system.refresh();
    system.updatenow();
    ASSERT_TRUE(same_pixels(piecemeal, shown())) << "change " << change << " in round " << round;
  }
}

}  // namespace
}  // namespace orvin
