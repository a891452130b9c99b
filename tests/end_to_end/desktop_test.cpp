// The platform layer against a real X server, with xdotool as the user and xclip as the other program.

#include <gmock/gmock.h>

#include <csignal>
#include <fstream>
#include <future>

#include "end_to_end/drag_source.h"
#include "platform/application.h"
#include "platform/display/clipboard.h"
#include "platform/display/screen.h"
#include "platform/display/window.h"
#include "platform/system/clock.h"
#include "support/checks/printers.h"
#include "support/worlds/x_session.h"

namespace orvin::platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Tests give places on the screen and expect them relative to the window: 150,160 on the screen is
// 50,60 in here.
constexpr rect start_bounds = rect::at({100, 100}, {400, 300});

// Puts an event into one line, so that a whole sequence can be compared as strings. Kinds without
// a text of their own give an empty string, which the fixture's handler takes as a sign to leave
// them out.
std::string describe(const event& input) {
  const std::string held =
      std::string(input.modifiers.shift ? "shift+" : "") + (input.modifiers.control ? "ctrl+" : "");
  const std::string place = " at " + std::to_string(input.position.x) + ',' + std::to_string(input.position.y);
  switch (input.kind) {
    case event_kind::pointer_down: return held + "press " + std::to_string(static_cast<int>(input.button)) + place;
    case event_kind::pointer_up: return held + "release " + std::to_string(static_cast<int>(input.button)) + place;
    case event_kind::wheel: return "wheel " + std::to_string(input.wheel_delta);
    case event_kind::key_down: return held + "down " + std::to_string(static_cast<int>(input.key));
    case event_kind::key_up: return held + "up " + std::to_string(static_cast<int>(input.key));
    case event_kind::character: return "type " + std::to_string(input.character);
    // Names the first file alone; an empty list would throw.
    case event_kind::drop: return "drop " + input.files.at(0) + place;
    case event_kind::close: return "close";
    default: return {};
  }
}

class desktop : public testing::TestWithParam<window_manager> {
protected:
  // The title is set before the window is looked up by it, and the handler before the window is
  // shown, so that no early event is missed. Focus and pointer are then put in place, since the
  // tests send keys and clicks without aiming them first.
  desktop() {
    shown.set_title("subject");
    shown.set_bounds(start_bounds);
    shown.set_event_handler([this](const event& input) {
      if (describe(input).empty()) return;
      seen.push_back(describe(input));
      times.push_back(input.time);
    });
    shown.show();
    id = x_session::find_window("subject");
    run_program({"xdotool", "windowfocus", "--sync", id, "mousemove", "150", "160"});
  }

  /// What the window received up to `last`.
  std::vector<std::string> seen_until(const std::string& last) {
    // Waits for `last` to be the newest entry, then hands over the list and leaves it empty for
    // the next call. The times are not emptied with it.
    EXPECT_TRUE(eventually([&] { return !seen.empty() && seen.back() == last; })) << testing::PrintToString(seen);
    return std::exchange(seen, {});
  }

  /// Whether both we and the server come to see the window like this.
  bool settles_at(window_state state, const rect& bounds) {
    // The line end belongs to the search text: without it WIDTH=400 would also be found in
    // WIDTH=4000.
    const std::string width = "WIDTH=" + std::to_string(bounds.width()) + '\n';
    return eventually([&] {
      const std::string real = run_program({"xdotool", "getwindowgeometry", "--shell", id});
      return real.find(width) != std::string::npos && shown.state() == state && shown.bounds() == bounds;
    });
  }

  // The order of these members matters. The session comes first, so the server runs before the
  // application and the window are made, and it goes after them.
  x_session session{GetParam()};
  application host;
  window shown;
  std::string id;
  std::vector<std::string> seen;
  std::vector<std::int64_t> times;
};

INSTANTIATE_TEST_SUITE_P(x11, desktop, testing::Values(window_manager::none, window_manager::openbox));

TEST_P(desktop, reports_clicks_where_and_when_they_happened_and_no_side_buttons) {
  // Button 8 is a side button and 6 scrolls sideways; neither may show up. Button 5 is one notch
  // of the wheel downwards. The pointer moves on after the last click, so a place asked for late
  // would be wrong.
  child_process user({"xdotool", "click", "1", "click", "8", "click", "6", "click", "5", "sleep", "0.3", "mousemove",
                      "170", "180", "click", "3", "mousemove", "300", "300"});
  while (!user.exit_status()) sleep(10);  // a busy program, which sees all of it at once

  EXPECT_THAT(seen_until("release 3 at 70,80"), ElementsAre("press 1 at 50,60", "release 1 at 50,60", "wheel -120",
                                                            "press 3 at 70,80", "release 3 at 70,80"));
  // The pause of 0.3 seconds lies between the first press and the last release. The program
  // fetched all of it afterwards, so the gap shows only if the times are those of the input; 250
  // leaves some room.
  EXPECT_GE(times.back() - times.front(), 250);
  EXPECT_LE(times.back(), now());
}

TEST_P(desktop, reports_keys_with_their_modifiers_and_characters) {
  run_program({"xdotool", "keydown", "ctrl", "key", "38", "keyup", "ctrl", "key", "b", "Return"});
  // The modifiers are those after the event: control counts as held in its own press, no longer in
  // its own release. With control held the key gives no character, while b gives 98.
  EXPECT_THAT(seen_until("up 13"), ElementsAre("ctrl+down 17", "ctrl+down 65", "ctrl+up 65", "up 17", "down 66",
                                               "type 98", "up 66", "down 13", "type 13", "up 13"));
}

TEST_P(desktop, repeats_the_press_of_a_held_key_but_not_its_release) {
  run_program({"xdotool", "keydown", "Left"});
  // Three entries mean the press and at least two repeats. The server sends repeats as pairs of
  // release and press, and those releases must not come through.
  ASSERT_TRUE(eventually([&] { return seen.size() >= 3; }));
  run_program({"xdotool", "keyup", "Left"});
  EXPECT_THAT(seen_until("up 37"), testing::Contains("up 37").Times(1));
}

TEST_P(desktop, takes_a_dropped_name_byte_for_byte_and_never_lets_the_sender_move_the_file) {
  // The source runs on a thread of its own because it waits for answers that the window can give
  // only while this thread handles events.
  auto action = std::async(std::launch::async, [&] {
    return drag_source("https://example.org/a.png\r\nfile:///pictures/caf%E9%20noir.png\r\n")
        .drop(std::stoul(id), {130, 140});
  });
  // The web address is left out and the one file remains. %E9 becomes a single byte, which is not
  // valid UTF-8 and must stay as it is.
  EXPECT_THAT(seen_until("drop /pictures/caf\xE9 noir.png at 30,40"), testing::SizeIs(1));
  EXPECT_EQ(action.get(), drop_action::copy);
}

TEST_P(desktop, maximises_to_the_work_area_and_restores) {
  shown.set_state(window_state::maximised);
  // The corners are those of the first and last pixel, so 1599 and 999 stand for a screen of 1600
  // by 1000.
  EXPECT_TRUE(settles_at(window_state::maximised, {0, 0, 1599, 999}));
  shown.set_state(window_state::normal);
  EXPECT_TRUE(settles_at(window_state::normal, start_bounds));
}

TEST_P(desktop, turns_each_closing_signal_into_a_close_event_that_ends_the_wait) {
  for (const int number : {SIGTERM, SIGINT, SIGHUP}) {
    // The signal comes before the wait begins and must not be lost: the wait has to end long
    // before its 30 seconds.
    std::raise(number);
    const std::int64_t start = now();
    wait_for_events(30'000);
    EXPECT_LT(now() - start, 10'000);
    EXPECT_THAT(seen_until("close"), ElementsAre("close"));
  }
  // Closing is merely reported. What becomes of the window is left to the handler, which here does
  // nothing.
  EXPECT_TRUE(shown.visible());
}

TEST_P(desktop, exchanges_text_and_pictures_with_another_program) {
  ASSERT_TRUE(set_clipboard_text("caf\u00e9"));
  EXPECT_EQ(run_program({"xclip", "-selection", "clipboard", "-o"}), "caf\u00e9");

  // Two pixels, one partly transparent and one opaque, so that a lost or multiplied alpha would
  // show in the bytes.
  const bitmap picture = {{2, 1}, {10, 20, 30, 77, 40, 50, 60, 255}};
  ASSERT_TRUE(set_clipboard_picture(picture.view()));
  const std::string file = testing::TempDir() + "orvin-clipboard-" + std::to_string(getpid());
  std::ofstream(file) << run_program({"xclip", "-selection", "clipboard", "-t", "image/png", "-o"});
  // Takes our own picture off the clipboard, so the one found later can only be that of the other
  // program.
  ASSERT_TRUE(set_clipboard_text("something else"));

  // With -quiet xclip stays in the foreground, and the child process remains the owner for as long
  // as the object lives.
  const child_process owner({"xclip", "-selection", "clipboard", "-t", "image/png", "-quiet", file});
  ASSERT_TRUE(eventually(clipboard_has_picture));
  std::remove(file.c_str());
  EXPECT_FALSE(clipboard_has_text());
  EXPECT_EQ(clipboard_picture().value().bgra, picture.bgra);
}

TEST_P(desktop, is_not_held_up_by_a_clipboard_owner_that_never_answers) {
  const child_process owner({"xclip", "-selection", "clipboard", "-quiet", "/etc/passwd"});
  ASSERT_TRUE(eventually([&] { return owner.output().find("Waiting") != std::string::npos; }));
  // Shows that the owner does answer before it is stopped, so the later silence is due to the
  // signal.
  ASSERT_THAT(run_program({"xclip", "-selection", "clipboard", "-o"}), HasSubstr("root"));
  // A stopped process keeps the clipboard but replies to nothing.
  owner.send_signal(SIGSTOP);

  const std::int64_t start = now();
  // The first answer is false, so both questions are put each time, 100 in all. With less than 3
  // seconds for them and the text together, they cannot each wait out a long delay.
  for (int asked = 0; asked < 50; ++asked) EXPECT_FALSE(clipboard_has_text() || clipboard_has_picture());
  EXPECT_EQ(clipboard_text(), std::nullopt);
  EXPECT_LT(now() - start, 3000);

  // The silence must not be held against the owner for good: once it runs again its text is found.
  owner.send_signal(SIGCONT);
  EXPECT_TRUE(eventually(clipboard_has_text));
}

}  // namespace
}  // namespace orvin::platform
