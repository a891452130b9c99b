/*
 * Checks the base control on bare systems without themed windows: its lifetime and ids, geometry,
 * drawing, pictures and context menu. Probe controls take part in the tree like others but also
 * record what reaches them, and live object counts show whether freed controls are really gone.
 * Changes to layout or painting take effect when the driver settles or advances its clock, so
 * pixels and counters are read after that. Handlers that capture locals of a test are released
 * before those locals end, or capture the fixture instead.
 */
#include "windowing/control.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "core/files/files.h"
#include "imaging/codecs/gif/gif.h"
#include "imaging/codecs/image_io.h"
#include "imaging/fill.h"
#include "windowing/control_canvas.h"
#include "windowing/hooks.h"
#include "windowing/probe.h"

namespace orvin {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

constexpr colorvalue red = rgbcolor(255, 0, 0);
constexpr colorvalue blue = rgbcolor(0, 0, 255);

using control_life = bare_system_test;

TEST_F(control_life, children_end_last_first_and_before_their_parent) {
  const int live = live_count(object_kind::control);
  std::string order;
  // Adds an empty-sized probe that appends its letter to order when it is destroyed.
  const auto named = [&](tbasiccontrol& parent, char name) -> probe& {
    auto& control = parent.add<probe>(rect{});
    control.on_destroy = [&order, name] { order += name; };
    return control;
  };
  probe& parent = named(main, 'p');
  // The tree is p with the children a and b, and x below a. Going last to first, b ends before a,
  // x ends before its parent a, and p ends last: bxap.
  named(named(parent, 'a'), 'x');
  named(parent, 'b');

  parent.free();
  EXPECT_EQ(order, "bxap");
  EXPECT_EQ(live_count(object_kind::control), live);
  EXPECT_TRUE(main.children().empty());
}

TEST_F(control_life, a_new_control_with_an_old_id_inherits_nothing) {
  auto& old = main.add<probe>(rect{10, 10, 99, 99});
  // Makes the old control both focused and hovered, so that there is state the new one could
  // wrongly inherit.
  ui.click(old);
  const control_ref<probe> held = old;
  const int id = old.id();
  old.free();

  auto& fresh = main.add<probe>(rect{10, 10, 99, 99});
  // Without a reused id the checks below would prove nothing. The held reference must come out
  // empty although its id is in use again.
  ASSERT_EQ(fresh.id(), id);
  EXPECT_FALSE(held);
  EXPECT_EQ(system.focused(), nullptr);
  EXPECT_EQ(system.hovered(), nullptr);
}

TEST_F(control_life, a_handler_may_free_the_window_of_its_own_control) {
  const int live = live_count(object_kind::control);
  auto& window = bare_window(system, window_kind::floating, {50, 50, 300, 300});
  auto& button = window.add<probe>(rect{60, 60, 99, 99});
  std::string caption_afterwards;
  button.setcaption("Go");
  button.events().onaction = [&](const input_state& input) {
    if (!input.pressing()) return false;
    // Frees the button too, yet the button must stay usable until its handler returns.
    window.free();
    // Replaces the very function that is running; its captures are still used on the next line, so
    // the caller has to keep it alive.
    button.events().onaction = {};
    caption_afterwards = button.caption();
    return false;
  };

  ui.click("Go");
  EXPECT_EQ(caption_afterwards, "Go");
  // By now the call has returned, and the delayed destruction must have taken place.
  EXPECT_EQ(live_count(object_kind::control), live);
  EXPECT_EQ(system.activewindow(), &main);
}

TEST_F(control_life, a_full_table_leaves_the_new_control_unattached) {
  while (system.controls().usedcount() < control_table::capacity) main.addcontrol();
  const std::size_t attached = main.children().size();

  // The reference is valid, but the control has no id and is not among the children of main, so
  // the test frees it itself.
  tbasiccontrol& extra = main.addcontrol();
  EXPECT_THAT(ui.host().errors(), ElementsAre("GUI at capacity"));
  EXPECT_EQ(extra.id(), no_control);
  EXPECT_FALSE(extra.showing());
  EXPECT_EQ(main.children().size(), attached);
  extra.free();
  // Freeing a control without an id must not disturb the slot of another, such as slot 0.
  EXPECT_EQ(system.controls().control(0), &main);
}

TEST_F(control_life, a_failing_constructor_or_handler_harms_nobody) {
  struct stillborn : tbasiccontrol {
    // Throws after it has become a dialog and handed the focus to a child. Its own destructor does
    // not run then, but that of its base does, and has to take back the window and the focus.
    explicit stillborn(control_owner owner) : tbasiccontrol(owner) {
      setwindowkind(window_kind::dialog);
      addcontrol().setfocus();
      throw std::bad_alloc();
    }
  };
  EXPECT_THROW(system.add<stillborn>(), std::bad_alloc);
  EXPECT_THAT(system.display().windows(), ElementsAre(&main));
  EXPECT_EQ(system.activewindow(), &main);

  int later_ticks = 0;
  // Throws at its timer call, ahead of the sibling added next, whose ticks must go on regardless.
  main.addcontrol().events().ontimer = [] { throw std::runtime_error("broken"); };
  main.addcontrol().events().ontimer = [&] { ++later_ticks; };
  ui.settle();
  EXPECT_GT(later_ticks, 1);
  EXPECT_EQ(system.busydepth(), 0);
  // The counting handler refers to the local later_ticks, so its control has to go before the test
  // returns.
  main.children().back()->free();
}

using control_geometry = bare_system_test;

TEST_F(control_geometry, positions_are_relative_and_children_are_clipped) {
  auto& parent = main.add<probe>(rect{100, 50, 199, 149});
  tbasiccontrol& child = parent.addcontrol();
  child.setposition(10, 20, 300, 40);
  // Edges are inclusive: left is 100 + 10 and right is 110 + 300 - 1 = 409. The visible part stops
  // at 198, one pixel inside the parent's right edge.
  EXPECT_EQ(child.bounds(), (rect{110, 70, 409, 109}));
  EXPECT_EQ(child.visiblearea(), (rect{110, 70, 198, 109}));
  child.setheight(-5);
  // A negative height becomes 0, which puts the bottom one above the top.
  EXPECT_EQ(child.bounds(), (rect{110, 70, 409, 69}));
  EXPECT_FALSE(child.onsurface());

  // A window asked to be 10 pixels wide and high is enlarged to 33.
  EXPECT_EQ(bare_window(system, window_kind::floating, {5, 5, 14, 14}).bounds(), (rect{5, 5, 37, 37}));
}

TEST_F(control_geometry, a_share_of_the_look_border_never_rounds_away) {
  main.style().bordermode = border_mode::fifth_look;
  // A fifth of 4 is 0.8 and gives 1, a fifth of 32 is 6.4 and gives 6, and no border stays none.
  for (const auto& [setting, width] : {std::pair{"0", 0}, {"4", 1}, {"32", 6}}) {
    ui.set_setting("bordersize", setting);
    EXPECT_EQ(main.borderwidth(), width);
  }
}

TEST_F(control_geometry, layout_takes_in_the_marked_subtree_or_on_request_every_window) {
  auto& window = system.add<probe>(rect{50, 50, 300, 300});
  window.setwindowkind(window_kind::floating);
  auto& child = window.add<probe>(rect{60, 60, 99, 99});
  auto& hidden = window.add<probe>(rect{60, 60, 99, 99});
  hidden.setvisible(false);
  ui.settle();
  // The first layout is over by now, so the count shows what relayout alone causes. The hidden
  // control keeps its count from the start, since it was hidden before the first layout.
  child.layouts = 0;
  system.relayout();
  ui.settle();
  EXPECT_EQ(child.layouts, 1);
  EXPECT_EQ(hidden.layouts, 0);
}

using control_drawing = bare_system_test;

TEST_F(control_drawing, outlines_grow_with_the_zoom_and_images_keep_to_their_clip) {
  ui.set_setting("zoom", "2");
  tbasicimage image = imagenew24(2, 2);
  imagefill(image, blue);
  auto& control = main.add<probe>(rect{100, 100, 199, 199});
  control.events().onpaint = [&](control_canvas& target) {
    // Wider than the control, which ends at x 199. The outline is two pixels at this zoom, hence
    // red at 100 and 101 and white at 102.
    target.drawbox({0, 0, 299, 99}, {.color = red}, {.color = white_color}, square_corners);
    const fixed_box box = fixed_box::of({-50, -50, 299, 299});
    // The clip starts at 90,40 within the control, which is 190,140 on the surface, so pixel
    // 199,150 is blue and 200,150 must keep its old colour.
    target.drawimage(box, image, imagerect(image), {.clip = {90, 40, 150, 60}});
    // This clip lies wholly outside the control and must draw nothing.
    target.drawimage(box, image, imagerect(image), {.clip = {-40, -40, -10, -10}});
  };
  const colorvalue outside = ui.pixel({200, 150});
  ui.settle();
  EXPECT_EQ(ui.pixel({100, 100}), red);
  EXPECT_EQ(ui.pixel({101, 150}), red);
  EXPECT_EQ(ui.pixel({102, 150}), white_color);
  EXPECT_EQ(ui.pixel({199, 150}), blue);
  EXPECT_EQ(ui.pixel({200, 150}), outside);
  // The paint handler refers to the local image, so the control must not outlive it.
  control.free();
}

class control_pictures : public bare_system_test {
protected:
  std::string write_picture(const std::string& name, colorvalue color) {
    tbasicimage image = imagenew24(40, 20);
    imagefill(image, color);
    std::string path = ui.host().scratch_folder() + name;
    EXPECT_TRUE(writefile(path, *imagewrite(image, "PNG")));
    return path;
  }

  probe& viewer = main.add<probe>(rect{100, 100, 199, 199});
};

TEST_F(control_pictures, names_that_differ_in_case_are_different_files) {
  viewer.loadpicture(write_picture("a.png", red), false);
  ui.settle();
  EXPECT_EQ(ui.pixel({150, 150}), red);
  viewer.loadpicture(write_picture("A.png", blue), false);
  ui.settle();
  EXPECT_EQ(ui.pixel({150, 150}), blue);

  const std::string text = ui.host().scratch_folder() + "notes.png";
  ASSERT_TRUE(writetextfile(text, "no picture"));
  viewer.loadpicture(text, false);
  ui.settle();
  EXPECT_EQ(viewer.pictureinfo(), "");
  // A file that cannot be decoded clears the picture shown before, leaving the background.
  EXPECT_EQ(ui.pixel({150, 150}), viewer.bgcolor());
}

TEST_F(control_pictures, only_the_head_of_a_file_that_is_no_picture_is_read) {
  // The first line of this Linux file is a label and the count of bytes read; where it cannot be
  // opened, the count stays 0.
  const auto bytes_read = [] {
    std::string label;
    std::int64_t count = 0;
    std::ifstream("/proc/self/io") >> label >> count;
    return count;
  };
  constexpr std::int64_t film_size = 20'000'000;
  const std::string film = ui.host().scratch_folder() + "film.png";
  ASSERT_TRUE(writetextfile(film, "no picture"));
  // Grows the file to 20 MB without writing the data, so the cost is not counted in the test.
  std::filesystem::resize_file(film, film_size);
  const std::int64_t before = bytes_read();
  if (before == 0) GTEST_SKIP() << "this kernel does not count what a process reads";

  viewer.loadpicture(film, false);
  ui.settle();
  EXPECT_LT(bytes_read() - before, film_size / 10);
}

TEST_F(control_pictures, an_animation_turns_its_cells_at_its_own_pace) {
  tbasicimage strip = imagenew24(64, 32);
  imagefill(strip, red);
  imagefillrect(strip, {32, 0, 63, 31}, blue);
  // The two cells lie side by side, so a strip of 64 pixels holds two pictures of 32, the width
  // reported below.
  strip.info().cells = 2;
  strip.info().delay = 500;
  viewer.setpicturebytes(*gifwrite(strip), true);
  EXPECT_THAT(viewer.pictureinfo(), testing::MatchesRegex("32w x 32h \\| [0-9]+ bit \\| 2 cells"));
  // Looks at 300, 850 and 1400 ms fall well between the turns at 500 and 1000 ms, and see red,
  // blue and red.
  ui.advance(300ms);
  for (const colorvalue expected : {red, blue, red}) {
    EXPECT_EQ(ui.pixel({150, 150}), expected);
    ui.advance(550ms);
  }
}

class control_menu : public bare_system_test {
protected:
  control_menu() {
    // Stands in for the real popup: it logs the number of items and at once returns a pick.
    windowinghooks().popupmenu = [this](tbasicsystem&, const menu_request& menu) {
      log += "show" + std::to_string(menulistcount(menu.list)) + " ";
      return command_report{.reportvalue = 1, .reportcommand = "go"};
    };
    owner.sethasmenu(true);
    owner.events().onmenuclose = [this] { log += "close"; };
  }

  // The flag handled is what the handler returns, and false passes the pick on to the next one in
  // the chain.
  control_events::menu_handler handler(const std::string& name, bool handled) {
    return [this, name, handled](std::string_view, const command_report& pick) {
      log += name + ":" + pick.reportcommand + " ";
      return handled;
    };
  }

  std::string log;
  probe& owner = main.add<probe>(rect{100, 100, 199, 199});
};

TEST_F(control_menu, a_pick_goes_down_the_chain_until_it_is_handled) {
  ui.right_click(owner);
  // With no items there is no popup, yet the close event still comes.
  EXPECT_EQ(std::exchange(log, {}), "close");

  owner.events().onmenufill =
      owner.events().onmenufilllast = [](menu_request& menu) { menulistadd(menu.list, {.caption = "Go"}); };
  owner.events().onmenucommand = handler("first", false);
  owner.events().onmenucommandafter = handler("after", true);
  owner.events().onmenucommandlast = handler("last", true);
  ui.right_click(owner);
  // The second handler returns true, so the last one is not asked.
  EXPECT_EQ(std::exchange(log, {}), "show2 first:go after:go close");

  owner.setenabled(false);
  ui.right_click(owner);
  EXPECT_EQ(log, "");
}

TEST_F(control_menu, the_chain_ends_when_a_handler_frees_the_control) {
  owner.events().onmenufill = [](menu_request& menu) { menulistadd(menu.list, {.caption = "Go"}); };
  owner.events().onmenucommand = [this](std::string_view, const command_report&) {
    owner.free();
    // False would normally pass the pick on, but with the control gone neither the last handler
    // nor the close event may run.
    return false;
  };
  owner.events().onmenucommandlast = handler("last", true);
  ui.right_click(owner);
  EXPECT_EQ(log, "show1 ");
}

}  // namespace
}  // namespace orvin
