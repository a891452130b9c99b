/*
 * Follows platform events on their way to controls: presses, drags, double clicks, wheel, keys,
 * shortcuts, dropped files and moving or resizing windows. Events are either posted to the host's
 * queue, to control their time and order, or made by the driver's user-like calls. Posted events
 * reach the controls when the driver settles or advances, and the two probes record the input
 * state they were given. The tests then compare those records with the system's current input,
 * focus and drag state.
 */
#include "core/files/files.h"
#include "windowing/probe.h"

namespace orvin {
namespace {

using namespace std::chrono_literals;
using platform::button;
using platform::event_kind;
using testing::ElementsAre;
using testing::IsEmpty;

class input_dispatch : public bare_system_test {
protected:
  // Queues a press and a release without dispatching them; both carry the given time, which is
  // what double clicks are judged by.
  void post_click(point where, std::int64_t time, button which = button::left) {
    for (const event_kind kind : {event_kind::pointer_down, event_kind::pointer_up}) {
      ui.host().post({.kind = kind, .time = time, .position = where, .button = which});
    }
  }

  probe& first = main.add<probe>(rect{100, 100, 199, 199});
  probe& second = main.add<probe>(rect{300, 100, 399, 199});
};

TEST_F(input_dispatch, clicks_land_where_they_happened_however_late_they_are_dispatched) {
  post_click({110, 120}, 0);
  post_click({330, 140}, 0);
  // The pointer has left both controls before the clicks are dispatched, so their place must come
  // from the events themselves.
  ui.host().post({.kind = event_kind::pointer_move, .position = {700, 500}});
  ui.settle();
  ASSERT_EQ(first.seen(&input_state::releasing).size(), 1U);
  EXPECT_EQ(first.seen(&input_state::pressing).at(0).presspoint, (point{110, 120}));
  EXPECT_EQ(second.seen(&input_state::pressing).at(0).presspoint, (point{330, 140}));
  // One change for gaining the focus and one for losing it to the second probe.
  EXPECT_EQ(first.focus_changes, 2);
  EXPECT_TRUE(second.focused());
}

TEST_F(input_dispatch, a_double_click_needs_the_same_button_and_place_in_time) {
  const struct {
    point where;
    int delay;
    button which;
    bool expected;
  } cases[] = {
      {{151, 150}, 350, button::left, true},
      {{150, 150}, 351, button::left, false},
      {{180, 150}, 10, button::left, false},
      {{150, 150}, 10, button::right, false},
  };
  for (const auto& each : cases) {
    post_click({150, 150}, ui.host().now());
    post_click(each.where, ui.host().now() + each.delay, each.which);
    // Lets the double-click time run out, so that the next case starts with a fresh first click.
    ui.advance(1s);
    EXPECT_EQ(first.seen(&input_state::releasing).back().doubleclick, each.expected) << each.delay;
    // The flag belongs to the action and must not linger in the system's state.
    EXPECT_FALSE(system.input().doubleclick);
  }
}

TEST_F(input_dispatch, a_held_press_stays_with_its_control_and_becomes_a_drag) {
  ui.move_to({190, 150});
  ui.button_down();
  // A second button during a held press starts no press of its own, and its release does not end
  // the first.
  ui.button_down(button::right);
  // Twenty pixels leave the probe, which ends at 199, but make a fine drag and not yet a coarse
  // one.
  ui.move_to({210, 150});
  EXPECT_TRUE(system.input().finedragged && !system.input().dragged);
  EXPECT_FALSE(system.draggedoutof(first, drag_distance::coarse));
  ui.move_to({350, 150});
  EXPECT_TRUE(system.input().draggedx && !system.input().draggedy);
  EXPECT_TRUE(system.draggedoutof(first, drag_distance::coarse));
  ui.button_up(button::right);
  ui.button_up();

  // The pointer ended above the second probe, but the press keeps the input with the first.
  EXPECT_THAT(second.actions, IsEmpty());
  EXPECT_EQ(first.seen(&input_state::pressing).size(), 1U);
  const input_state release = first.seen(&input_state::releasing).at(0);
  EXPECT_TRUE(release.leftbutton() && release.draggedout);
}

TEST_F(input_dispatch, a_release_gets_through_a_flood_of_moves) {
  ui.move_to(first);
  ui.button_down();
  for (int step = 0; step < 1500; ++step) {
    // Alternates between x 110 and 111, so that successive moves differ.
    ui.host().post({.kind = event_kind::pointer_move, .position = {110 + step % 2, 110}});
  }
  ui.button_up();
  ui.settle();
  // Moves may be cut off at a limit, but the release queued behind them must still arrive.
  EXPECT_LE(first.seen(&input_state::moving).size(), 1001U);
  EXPECT_EQ(first.seen(&input_state::releasing).size(), 1U);
}

TEST_F(input_dispatch, what_a_parent_clips_away_cannot_be_hit_and_disabled_controls_take_no_focus) {
  first.setborder(10);
  auto& child = first.add<probe>(rect{100, 100, 150, 150});
  // The border of 10 clips the child, which starts at the same corner, so this point belongs to
  // the parent and 115,115 to the child.
  ui.click({105, 105});
  EXPECT_TRUE(first.focused());
  ui.click({115, 115});
  EXPECT_TRUE(child.focused());
  first.setenabled(false);
  ui.click({115, 115});
  // Disabling the parent disables the child with it, and the focus goes to the window behind them.
  EXPECT_TRUE(main.focused());
}

TEST_F(input_dispatch, the_wheel_goes_to_the_focus_and_on_to_its_parents) {
  auto& child = first.add<probe>(rect{110, 110, 150, 150});
  child.setfocus();
  ui.hover(second);
  // A step takes 120. The first 60 is kept and causes no action, 60 + 180 gives two steps, and
  // -120 gives one back.
  for (const int delta : {60, 180, -120}) {
    ui.host().post({.kind = event_kind::wheel, .position = {350, 150}, .wheel_delta = delta});
  }
  ui.settle();
  std::vector<int> steps;
  for (const input_state& state : first.actions) steps.push_back(state.wheeldelta);
  EXPECT_THAT(steps, ElementsAre(2, -1));
}

TEST_F(input_dispatch, modifiers_belong_to_their_own_action) {
  first.setfocus();
  ui.host().post({.kind = event_kind::key_down, .modifiers = {.shift = true}, .key = platform::key::shift});
  // The character arrives as the single byte C9, its Latin-1 code, and not as a shifted key.
  ui.host().post({.kind = event_kind::character, .modifiers = {.shift = true}, .character = U'É'});
  ui.host().post({.kind = event_kind::key_up, .key = platform::key::shift});
  // Pressed after the release of Shift, so it must come as the plain key although all four may
  // wait in one queue.
  ui.press(key_code::right);
  EXPECT_THAT(first.keys(),
              ElementsAre(key_code::shift_down, character_key('\xC9'), key_code::shift_up, key_code::right));
}

TEST_F(input_dispatch, shift_slows_the_pointer_until_the_host_loses_the_focus) {
  ui.move_to({100, 100});
  ui.key_down(platform::key::shift);
  ui.button_down();
  ui.move_to({110, 100});
  // With Shift held, ten pixels of movement count as two.
  EXPECT_EQ(system.input().pointerpoint, (point{102, 100}));

  ui.host().post({.kind = event_kind::focus_lost});
  // After the loss of focus the pointer is back at its real place, and Shift and the button count
  // as released although no such events came.
  ui.move_to({150, 100});
  EXPECT_EQ(system.input().pointerpoint, (point{150, 100}));
  EXPECT_FALSE(system.input().shiftdown || system.input().buttondown);
  EXPECT_FALSE(first.seen(&input_state::releasing).at(0).leftbutton()) << "it must not count as a click";

  // The press that was cut short must not block a new one.
  ui.click(first);
  EXPECT_EQ(first.seen(&input_state::pressing).size(), 2U);
}

TEST_F(input_dispatch, shortcuts_go_to_the_focus_first_and_only_to_what_the_user_could_reach) {
  auto& third = main.add<probe>(rect{500, 100, 599, 199});
  first.takes_shortcuts = second.takes_shortcuts = third.takes_shortcuts = true;
  third.setfocus();
  // The focused probe takes the key, so the others are not asked.
  ui.press(ctrl_key('A'));
  third.setenabled(false);
  first.setvisible(false);
  // With the third disabled and the first hidden, the second is the one left that a user could
  // reach.
  ui.press(ctrl_key('B'));
  // This probe is not set to take shortcuts, yet the key must not fall through to the second one
  // behind the dialog.
  auto& in_dialog = bare_window(system, window_kind::dialog, {0, 0, 99, 99}).add<probe>(rect{});
  ui.press(function_key(1));

  EXPECT_THAT(first.shortcuts, IsEmpty());
  EXPECT_THAT(second.shortcuts, ElementsAre(ctrl_key('B')));
  EXPECT_THAT(third.shortcuts, ElementsAre(ctrl_key('A')));
  EXPECT_THAT(in_dialog.shortcuts, ElementsAre(function_key(1)));
}

TEST_F(input_dispatch, dropped_names_arrive_whole_until_the_handler_has_enough) {
  const std::string folder = ui.host().scratch_folder() + std::string(200, 'f');
  // Folder and file name together exceed 400 characters, so a short fixed buffer would cut them.
  const std::string file = folder + "/" + std::string(200, 'n') + ".png";
  ASSERT_TRUE(makefolder(folder));
  std::vector<std::string> got;
  first.events().ondropfile = [&](const dropped_file& dropped) {
    got.push_back(dropped.folder + "|" + dropped.name);
    // True for the first name and false for the second, so the third is not delivered.
    return dropped.index < 1;
  };

  // A floating window over the probe does not stop the drop; once it is a dialog, the window
  // behind gets nothing.
  tbasiccontrol& cover = bare_window(system, window_kind::floating, {50, 50, 250, 250});
  ui.drop(first, {folder, file, file});
  EXPECT_THAT(got, ElementsAre(folder + "/|" + folder + "/", folder + "/|" + file));

  cover.setwindowkind(window_kind::dialog);
  ui.drop(first, {file});
  EXPECT_EQ(got.size(), 2U);
}

TEST_F(input_dispatch, edges_resize_a_window_and_the_main_one_resizes_the_host) {
  tbasiccontrol& window = bare_window(system, window_kind::floating, {400, 300, 599, 499});
  // Starts one pixel inside the left edge, but the window is not resizable yet and stays as it is.
  ui.drag({401, 400}, {391, 410});
  EXPECT_EQ(window.bounds(), (rect{400, 300, 599, 499}));

  window.traits().resizable = main.traits().resizable = true;
  // At the left edge the horizontal movement alone counts: left goes from 400 to 390, and top
  // stays 300.
  ui.drag({401, 400}, {391, 410});
  // At the corner both count: right becomes 599 + 20 and bottom 499 + 30.
  ui.drag({593, 498}, {613, 528});
  EXPECT_EQ(window.bounds(), (rect{390, 300, 619, 529}));

  ui.drag({798, 300}, {813, 300});
  EXPECT_EQ(main.bounds(), (rect{0, 0, 814, 599}));
}

TEST_F(input_dispatch, hiding_or_freeing_a_window_ends_its_move_and_its_press) {
  for (const bool freed : {false, true}) {
    tbasiccontrol& window = bare_window(system, window_kind::floating, {400, 300, 599, 499});
    ui.move_to(window);
    ui.button_down();
    system.drag().startwindowmove(window);
    // After free the reference is dangling, so the checks below ask the system and not the window.
    if (freed) {
      window.free();
    } else {
      window.setvisible(false);
    }
    EXPECT_EQ(system.drag().movingwindow(), nullptr);
    EXPECT_FALSE(system.input().buttondown);
    // Releases the driver's button too, so that the second round starts with it up.
    ui.button_up();
  }
}

TEST_F(input_dispatch, hiding_a_window_ends_its_press_and_its_resize) {
  tbasiccontrol& window = bare_window(system, window_kind::floating, {400, 300, 599, 499});
  window.traits().resizable = true;
  ui.move_to({401, 400});
  ui.button_down();
  ui.move_to({380, 400});
  ASSERT_TRUE(system.drag().resizing());
  window.setvisible(false);
  EXPECT_FALSE(system.drag().resizing() || system.input().buttondown);
  ui.move_to(first);
  // The press ended with the hidden window, so this release must not reach the control now under
  // the pointer.
  ui.button_up();
  EXPECT_THAT(first.seen(&input_state::releasing), IsEmpty());
}

}  // namespace
}  // namespace orvin
