#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/display/events.h"
#include "platform/display/window.h"
#include "platform/geometry.h"

namespace orvin {

struct test_host_options {
  extent screen = {1920, 1080};
  /// The command line that the program sees.
  std::vector<std::string> arguments = {};
  /// The name of the program file, in `test_host::program_folder`.
  std::string program_name = "orvin";
  /// Marks the main loop as running, so that ticks work. Off for a test that calls `runmainloop` itself.
  bool enter_loop = true;
};

/// The world that a test runs in: the real platform layer on a screen in memory, a program folder and a home that are
/// thrown away afterwards, and a clock that moves only when somebody waits. Nothing is opened or started, and no error
/// box is shown: all that is recorded. All program-wide state of the core starts afresh.
///
/// Declare it first, so that it outlives every window and font. One exists at a time.
class test_host {
public:
  explicit test_host(const test_host_options& options = {});
  ~test_host();
  test_host(const test_host&) = delete;
  test_host& operator=(const test_host&) = delete;

  /// Folders that exist and end in "/". The program file is in the first; the home has a "Desktop".
  [[nodiscard]] std::string program_folder() const;
  [[nodiscard]] std::string home_folder() const;
  /// An empty folder for the test's own files.
  [[nodiscard]] std::string scratch_folder() const;

  [[nodiscard]] std::int64_t now() const { return now_; }
  /// Moves the clock and runs nothing.
  void step_clock(std::int64_t milliseconds) { now_ += milliseconds; }
  /// Pumps and ticks as the main loop does, until so much time has passed on the clock or the loop has ended.
  void run_for(std::int64_t milliseconds);
  /// Sets a function to call whenever the program sleeps or waits for input, after the clock has moved on by that
  /// wait. It is how a test acts from inside a modal loop; it may post events and may itself run the loop.
  void on_wait(std::function<void()> hook);

  /// Queues an event for the main window, stamped with the clock unless it has a time. Pointer, wheel and drop events
  /// move the pointer to their `position`, which is in the window; the others happen where the pointer is.
  void post(platform::event event);
  /// Moves the pointer on the screen without an event.
  void place_pointer(point on_screen) { pointer_ = on_screen; }

  /// The areas presented since the last call. For the pixels see `platform::window::contents`.
  [[nodiscard]] std::vector<rect> take_presented();
  /// Sets a function to call whenever areas are presented, once they are recorded.
  void on_present(std::function<void()> hook);

  /// The texts of the error boxes so far, in UTF-8.
  [[nodiscard]] const std::vector<std::string>& errors() const { return errors_; }
  /// Sets a function to call while an error box is open.
  void on_error(std::function<void()> hook);
  /// The files, folders and addresses opened and the programs started so far.
  [[nodiscard]] const std::vector<std::string>& opened() const { return opened_; }

  /// Sets an environment variable until the host ends.
  void set_environment(const std::string& name, const std::string& value);

private:
  class sandbox;

  void substitute_host(const std::string& program_name);
  void wait(std::int64_t milliseconds);

  std::int64_t now_ = 1'000'000;
  point pointer_ = {};
  std::vector<rect> presented_;
  std::vector<std::string> errors_;
  std::vector<std::string> opened_;
  std::function<void()> wait_hook_;
  std::function<void()> error_hook_;
  std::function<void()> present_hook_;
  std::unique_ptr<sandbox> sandbox_;
  std::unique_ptr<platform::application> application_;
};

}  // namespace orvin
