#include "imaging/host_pixels.h"
#include "look/applied.h"
#include "look/settings.h"
#include "support/samples/sample_images.h"
#include "windowing/probe.h"
#include "windowing/system/mask8.h"

namespace orvin {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr rect whole_surface = {0, 0, 799, 599};

TEST(owner_masks, the_first_claim_holds_and_rounded_corners_go_to_the_window_beneath) {
  tmask8 mask;
  mask.setsize({30, 30});
  mask.fill(0);
  mask.claim({5, 5, 40, 40}, 2, mask_corners::rounded);
  mask.claim({-10, -10, 40, 40}, 1, mask_corners::square);
  std::vector<int> insets;
  for (int y = 5; y <= 10; ++y) {
    int x = 5;
    while (mask.view(1).allows(x, y)) ++x;
    insets.push_back(x - 5);
  }
  EXPECT_THAT(insets, ElementsAre(3, 2, 1, 1, 1, 0));
}

class surface_paints : public bare_system_test {
protected:
  std::vector<rect> presented_after(const std::function<void()>& change) {
    ui.settle();
    std::ignore = ui.host().take_presented();
    change();
    ui.settle();
    return ui.host().take_presented();
  }
};

TEST_F(surface_paints, take_in_only_the_marked_controls_up_to_ten) {
  std::vector<probe*> row;
  for (int index = 0; index < 11; ++index) row.push_back(&main.add<probe>(rect::at({10 + 50 * index, 10}, {40, 40})));
  EXPECT_THAT(presented_after([] {}), IsEmpty());
  EXPECT_THAT(presented_after([&] { row[3]->requestpaint(); }), ElementsAre(row[3]->bounds()));
  EXPECT_EQ(row[3]->paints, row[4]->paints + 1);

  const auto mark = [&](int count) {
    return presented_after([&] { std::for_each_n(row.begin(), count, std::mem_fn(&probe::requestpaint)); });
  };
  EXPECT_EQ(mark(10).size(), 10U);
  EXPECT_THAT(mark(11), ElementsAre(whole_surface));
}

TEST_F(surface_paints, a_dragged_window_is_painted_alone) {
  auto& beneath = main.add<probe>(rect{10, 10, 700, 500});
  tbasiccontrol& window = bare_window(system, window_kind::floating, {100, 100, 199, 199});
  system.drag().startwindowmove(window);
  window.setposition(110, 100, 100, 100);
  ui.settle();
  beneath.paints = 0;
  EXPECT_THAT(presented_after([&] { window.setposition(120, 130, 100, 100); }), ElementsAre(rect{110, 100, 219, 229}));
  EXPECT_EQ(beneath.paints, 0);
}

TEST_F(surface_paints, a_new_buffer_is_painted_whole_however_little_was_asked_for) {
  auto& control = main.add<probe>(rect{10, 10, 99, 99});
  ui.settle();
  const colorvalue elsewhere = ui.pixel({400, 300});
  std::ignore = ui.host().take_presented();

  // No timer step comes in between, which would ask for everything itself.
  syssettings().setbool("32bit", false);
  applysettings();
  control.paintnow();
  EXPECT_THAT(ui.host().take_presented(), ElementsAre(whole_surface));
  EXPECT_EQ(ui.pixel({400, 300}), elsewhere);
}

TEST_F(surface_paints, one_that_eco_mode_refused_comes_later) {
  auto& control = main.add<probe>(rect{10, 10, 99, 99});
  ui.set_setting("ecomode", "1");
  ui.advance(31s);
  control.requestpaint();
  ui.advance(100ms);
  const int paints = control.paints;
  control.requestpaint();
  ui.advance(100ms);
  EXPECT_EQ(control.paints, paints);
  ui.advance(500ms);
  EXPECT_EQ(control.paints, paints + 1);
}

TEST_F(surface_paints, long_work_shows_its_progress_while_everything_else_waits) {
  auto& control = main.add<probe>(rect{10, 10, 99, 99});
  ui.settle();
  int hook_calls = 0;
  bool finished = false;
  system.setapphook([&] { ++hook_calls; });
  ui.start([&] {
    const int hook_calls_before = hook_calls;
    control.paints = 0;
    ui.host().post(
        {.kind = platform::event_kind::pointer_down, .position = {50, 50}, .button = platform::button::left});
    ui.host().post({.kind = platform::event_kind::close});
    for (int step = 0; step < 3; ++step) {
      ui.host().step_clock(100);
      control.paintnow();
    }
    EXPECT_EQ(control.paints, 3);
    EXPECT_THAT(control.actions, IsEmpty());
    EXPECT_EQ(hook_calls, hook_calls_before);
    finished = true;
  });
  ui.settle();
  EXPECT_TRUE(finished);
  EXPECT_FALSE(ui.alive());
}

/// Changes a scene of overlapping windows and controls at random.
class random_scene {
public:
  explicit random_scene(tbasicsystem& system) : system_(system) {
    add_children(bare_window(system, window_kind::main, rect::at({}, system.surface_size())), 2);
    for (int count = 0; count < 3; ++count) add_window();
  }

  void change() {
    const std::vector<control_ref<>> all = system_.controls().snapshot();
    tbasiccontrol& control = *all[random_.between(0, static_cast<int>(all.size()) - 1)];
    if (random_.one_in(2)) {
      control.style().backgroundcolor = random_.between(0, white_color);
      control.requestpaint();
    } else if (control.windowkind() == window_kind::none && !random_.one_in(3)) {
      change_control(control);
    } else if (tbasiccontrol* dragged = system_.drag().dragged_window(); dragged != nullptr && !random_.one_in(4)) {
      move(*dragged);
    } else if (control.window()->windowkind() != window_kind::main) {
      change_window(*control.window());
    }
  }

private:
  void add_window() {
    const window_kind kind = random_.pick({window_kind::floating, window_kind::splash, window_kind::dialog});
    tbasiccontrol& window = bare_window(system_, kind, random_rect(rect::at({}, system_.surface_size())));
    window.setborder(random_.pick({0, 1, 8}));
    window.style().rounding = random_.pick({corner_style::square, corner_style::large, corner_style::small_frame});
    add_children(window, 2);
  }

  void add_children(tbasiccontrol& parent, int depth) {
    for (int count = 0; count < 2 && depth > 0; ++count) add_child(parent, depth);
  }

  void add_child(tbasiccontrol& parent, int depth) {
    tbasiccontrol& child = parent.addcontrol();
    child.setbounds(random_rect(parent.bounds()));
    child.setborder(random_.between(0, 3));
    child.style().backgroundcolor = random_.between(0, white_color);
    add_children(child, depth - 1);
  }

  rect random_rect(const rect& around) {
    const point corner = {around.left + random_.between(-10, around.width() * 2 / 3),
                          around.top + random_.between(-10, around.height() * 2 / 3)};
    return rect::at(corner, {random_.between(20, 140), random_.between(20, 110)});
  }

  static void shift(tbasiccontrol& control, point by) {
    control.setbounds(control.bounds().moved(by));
    for (tbasiccontrol* child : control.children()) shift(*child, by);
  }

  void move(tbasiccontrol& control) {
    const rect around = control.parent() != nullptr ? control.parent()->bounds() : rect::at({}, system_.surface_size());
    shift(control, random_rect(around).origin() - control.bounds().origin());
  }

  void change_control(tbasiccontrol& control) {
    switch (random_.between(0, 3)) {
      case 0: control.setvisible(!random_.one_in(4)); break;
      case 1: control.setenabled(!control.enabled()); break;
      case 2: move(control); break;
      default: add_child(*control.parent(), control.children().empty() ? 1 : 2); control.free();
    }
  }

  void change_window(tbasiccontrol& window) {
    switch (random_.between(0, 6)) {
      case 0: window.setvisible(!random_.one_in(4)); break;
      case 1: system_.bringtotop(window); break;
      case 2: move(window); break;
      case 3:
      case 4: system_.drag().stopmove(); break;
      case 5:
        window.free();
        add_window();
        break;
      default: system_.drag().startwindowmove(window);
    }
  }

  tbasicsystem& system_;
  dice random_;
};

TEST(surface_random_changes, partial_and_dragging_paints_leave_the_pixels_of_a_full_one) {
  for (const setting_values& settings : {setting_values{}, setting_values{{"32bit", "0"}, {"round", "0"}}}) {
    ui_driver ui({.size = {240, 180}, .settings = settings});
    tbasicsystem& system = ui.system();
    random_scene scene(system);
    dice random;
    int partial_paints = 0;
    for (int round = 0; round < 250; ++round) {
      for (int paints = random.between(1, 4); paints > 0; --paints) {
        for (int changes = random.between(1, 2); changes > 0; --changes) scene.change();
        system.updatenow();
        const std::vector<rect> presented = ui.host().take_presented();
        partial_paints += !presented.empty() && presented.front().size() != system.surface_size();
      }
      const tbasicimage piecemeal = image_from_host(system.host().window().contents());

      tbasiccontrol* dragged = system.drag().movingwindow();
      system.drag().stopmove();
      system.repaint();
      system.updatenow();
      ASSERT_TRUE(same_pixels(piecemeal, image_from_host(system.host().window().contents()))) << "round " << round;
      std::ignore = ui.host().take_presented();
      if (dragged != nullptr) system.drag().startwindowmove(*dragged);
    }
    EXPECT_GT(partial_paints, 100) << "the scene has stopped exercising them";
  }
}

}  // namespace
}  // namespace orvin
