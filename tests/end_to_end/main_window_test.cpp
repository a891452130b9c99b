// The real program's own frame and title bar, worked with xdotool.

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "core/text/text.h"
#include "end_to_end/installed_program.h"
#include "platform/geometry.h"
#include "support/checks/printers.h"
#include "support/worlds/x_session.h"

namespace orvin {
namespace {

/// The title-bar buttons, from the top right corner of a window in the default look.
constexpr point menu_button = {-167, 45};
constexpr point minimise_button = {-131, 45};
constexpr point maximise_button = {-94, 45};
constexpr point close_button = {-47, 45};
/// A free place on the title bar, from the top left corner.
constexpr point title_bar = {400, 45};

constexpr rect whole_screen = {0, 0, 1599, 999};

/// The splash would take the focus from a drag that began before it showed.
std::vector<std::string> command_without_splash(const installed_program& orvin) {
  const std::string settings = orvin.folder() + "Korvel Works/settings/";
  std::filesystem::create_directories(settings);
  std::ofstream(settings + "sys-orvin.ini") << "splash: 0\r\n";
  return orvin.command();
}

class main_window : public testing::TestWithParam<window_manager> {
protected:
  [[nodiscard]] rect bounds() const {
    const std::string answer = run_program({"xdotool", "getwindowgeometry", "--shell", id});
    std::map<std::string, int> values;
    for (const std::string_view line : split_lines(answer)) {
      const auto [name, value] = split_first(line, '=');
      values[std::string(name)] = std::stoi(std::string(value));
    }
    return rect::at({values["X"], values["Y"]}, {values["WIDTH"], values["HEIGHT"]});
  }

  [[nodiscard]] testing::AssertionResult settles_at(const rect& wanted) const {
    if (eventually([&] { return bounds() == wanted; })) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is at " << testing::PrintToString(bounds());
  }

  [[nodiscard]] bool on_top() const {
    return run_program({"xprop", "-id", id, "_NET_WM_STATE"}).find("_NET_WM_STATE_ABOVE") != std::string::npos;
  }

  /// Picks On Top in the program menu by the keyboard, as the pointer would have to guess where the item lands. The
  /// menu reopens where the last pick was, so Home comes first.
  void toggle_on_top() const {
    click(menu_button);
    run_program({"xdotool", "sleep", "0.5", "key", "Home", "Down", "Down", "Down", "Down", "Return"});
  }

  /// How many of the two maximised marks the window manager has put on the window: 2 when it holds it maximised.
  [[nodiscard]] int maximised_marks() const {
    const std::string state = run_program({"xprop", "-id", id, "_NET_WM_STATE"});
    return static_cast<int>(state.find("_NET_WM_STATE_MAXIMIZED_VERT") != std::string::npos) +
           static_cast<int>(state.find("_NET_WM_STATE_MAXIMIZED_HORZ") != std::string::npos);
  }

  [[nodiscard]] static bool mapped() {
    return !run_program({"xdotool", "search", "--onlyvisible", "--name", "Orvin"}).empty();
  }

  /// Rests there as a user would, which lets the program catch up with the window's new size.
  static void point_at(point where, const char* then) {
    run_program({"xdotool", "mousemove", std::to_string(where.x), std::to_string(where.y), "sleep", "0.3", then, "1"});
  }

  /// The button is let go only once the window has followed.
  [[nodiscard]] testing::AssertionResult drags_to(point from, point by, const rect& wanted) const {
    point_at(from, "mousedown");
    run_program({"xdotool", "mousemove", std::to_string(from.x + by.x), std::to_string(from.y + by.y)});
    testing::AssertionResult followed = settles_at(wanted);
    run_program({"xdotool", "mouseup", "1"});
    return followed;
  }

  void double_click_title_bar() const {
    const point where = bounds().origin() + title_bar;
    run_program({"xdotool", "mousemove", std::to_string(where.x), std::to_string(where.y), "sleep", "0.3", "click",
                 "--repeat", "2", "--delay", "80", "1"});
  }

  void click(point button) const {
    const rect window = bounds();
    point_at(point{window.right, window.top} + button, "click");
  }

  x_session session{GetParam()};
  installed_program orvin;
  child_process program{command_without_splash(orvin)};
  std::string id = x_session::find_window("Orvin");
};

INSTANTIATE_TEST_SUITE_P(x11, main_window, testing::Values(window_manager::none, window_manager::openbox));

TEST_P(main_window, is_moved_by_its_title_bar_and_resized_from_every_edge) {
  const rect start = bounds();
  rect wanted = start.moved({-40, 25});
  ASSERT_TRUE(drags_to(start.origin() + point{400, 50}, {-40, 25}, wanted));

  const point middle = {(wanted.left + wanted.right) / 2, (wanted.top + wanted.bottom) / 2};
  wanted.left += 30;
  ASSERT_TRUE(drags_to({wanted.left - 25, middle.y}, {30, 0}, wanted));
  wanted.right -= 30;
  ASSERT_TRUE(drags_to({wanted.right + 25, middle.y}, {-30, 0}, wanted));
  wanted.top += 30;
  ASSERT_TRUE(drags_to({middle.x, wanted.top - 25}, {0, 30}, wanted));
  wanted.bottom -= 30;
  ASSERT_TRUE(drags_to({middle.x, wanted.bottom + 25}, {0, -30}, wanted));
}

TEST_P(main_window, is_minimised_or_else_stays_usable) {
  click(minimise_button);
  if (GetParam() == window_manager::openbox) {
    EXPECT_TRUE(eventually([] { return !mapped(); }));
  } else {
    click(maximise_button);
    EXPECT_TRUE(settles_at(whole_screen));
  }
}

TEST_P(main_window, is_put_on_top_and_back_by_its_program_menu) {
  // Only a window manager keeps other windows below.
  if (GetParam() == window_manager::none) GTEST_SKIP();
  ASSERT_FALSE(on_top());
  toggle_on_top();
  ASSERT_TRUE(eventually([&] { return on_top(); }));
  toggle_on_top();
  EXPECT_TRUE(eventually([&] { return !on_top(); }));
}

TEST_P(main_window, is_maximised_restored_and_closed_by_its_buttons) {
  const rect start = bounds();
  click(maximise_button);
  ASSERT_TRUE(settles_at(whole_screen));
  click(maximise_button);
  ASSERT_TRUE(settles_at(start));

  click(close_button);
  ASSERT_TRUE(eventually([&] { return program.exit_status().has_value(); }));
  EXPECT_EQ(program.exit_status(), 0) << program.output();
}

TEST_P(main_window, is_maximised_and_restored_by_double_clicks_time_after_time) {
  const rect start = bounds();
  const bool managed = GetParam() == window_manager::openbox;
  for (int round = 1; round <= 20; ++round) {
    SCOPED_TRACE(testing::Message() << "round " << round);
    double_click_title_bar();
    ASSERT_TRUE(settles_at(whole_screen));
    // A window manager forgets the state when the program gives a window that it maximises bounds of its own.
    if (managed) {
      ASSERT_TRUE(eventually([&] { return maximised_marks() == 2; }));
    }
    double_click_title_bar();
    ASSERT_TRUE(settles_at(start));
    if (managed) {
      ASSERT_EQ(maximised_marks(), 0);
    }
  }
}

}  // namespace
}  // namespace orvin
