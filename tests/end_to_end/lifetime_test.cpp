// How the real program starts and ends.

#include <gmock/gmock.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>

#include "end_to_end/installed_program.h"
#include "support/worlds/x_session.h"

namespace orvin {
namespace {

// Gives -1 when the program does not end in time, which no caller accepts, so a hang fails the
// caller's comparison too.
int status_of(child_process& program) {
  EXPECT_TRUE(eventually([&] { return program.exit_status().has_value(); }));
  return program.exit_status().value_or(-1);
}

TEST(program_lifetime, ends_in_order_on_sigterm) {
  const x_session session(window_manager::none);
  const installed_program orvin;
  child_process program(orvin.command());
  // Waits for the window, so that the signal meets a program that has started.
  static_cast<void>(x_session::find_window("Orvin"));
  program.send_signal(SIGTERM);
  EXPECT_EQ(status_of(program), 0) << program.output();
}

TEST(program_lifetime, ends_in_order_when_the_window_manager_closes_it) {
  const x_session session(window_manager::openbox);
  const installed_program orvin;
  child_process program(orvin.command());
  // With --sync the key is held back until the window is active, as alt+F4 closes the window that
  // has the focus.
  run_program({"xdotool", "windowactivate", "--sync", x_session::find_window("Orvin"), "key", "alt+F4"});
  EXPECT_EQ(status_of(program), 0) << program.output();
}

TEST(program_lifetime, runs_twice_at_once_and_both_leave_their_settings_whole) {
  const x_session session(window_manager::none);
  // Both processes get the same home and so write the same settings file.
  const installed_program orvin;
  child_process first(orvin.command());
  child_process second(orvin.command());
  const auto has_window = [](const child_process& program) {
    return !run_program(
                {"xdotool", "search", "--onlyvisible", "--pid", std::to_string(program.id()), "--name", "Orvin"})
                .empty();
  };
  ASSERT_TRUE(eventually([&] { return has_window(first) && has_window(second); }));
  first.send_signal(SIGTERM);
  second.send_signal(SIGTERM);
  EXPECT_EQ(status_of(first), 0) << first.output();
  EXPECT_EQ(status_of(second), 0) << second.output();

  const std::filesystem::path settings = orvin.folder() + "Korvel Works/settings/";
  std::ifstream stored(settings / "sys-orvin.ini");
  std::string line;
  int lines = 0;
  while (std::getline(stored, line)) {
    // getline drops the line feed but leaves the carriage return, so a line cut off in a write
    // fails: "splash: 0" with its carriage return matches, "spla" does not.
    EXPECT_THAT(line, testing::MatchesRegex("[^:]+: .*\r")) << "line " << lines;
    ++lines;
  }
  // Without this a missing or empty file would pass, as the loop would have checked nothing.
  EXPECT_GT(lines, 10);
  for (const auto& entry : std::filesystem::directory_iterator(settings))
    EXPECT_FALSE(entry.path().filename().string().starts_with(".saving-")) << entry.path();
}

TEST(program_lifetime, says_in_one_line_that_there_is_no_display) {
  const installed_program orvin;
  // No session is started here, and the empty DISPLAY hides one that the test itself may run in.
  child_process program(orvin.command({"DISPLAY="}));
  EXPECT_EQ(status_of(program), 1);
  EXPECT_THAT(program.output(), testing::StartsWith("orvin: cannot open the display"));
  EXPECT_EQ(std::ranges::count(program.output(), '\n'), 1);
}

TEST(program_lifetime, runs_without_fonts_and_says_so) {
  const x_session session(window_manager::none);
  const installed_program orvin;
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // program starts. It names no font folder, so fontconfig finds no fonts.
  std::ofstream(orvin.folder() + "fonts.conf") << "<fontconfig/>";
  child_process program(orvin.command({"FONTCONFIG_FILE=" + orvin.folder() + "fonts.conf"}));
  static_cast<void>(x_session::find_window("Orvin"));
  program.send_signal(SIGTERM);
  EXPECT_EQ(status_of(program), 0);
  EXPECT_THAT(program.output(), testing::HasSubstr("no fonts are installed"));
}

}  // namespace
}  // namespace orvin
