#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace orvin {

/// A program started by a test, with its standard output and error captured. It is killed when the test lets go of it.
class child_process {
public:
  /// The first word is looked up on the search path.
  explicit child_process(std::vector<std::string> words);
  ~child_process();
  child_process(const child_process&) = delete;
  child_process& operator=(const child_process&) = delete;

  [[nodiscard]] pid_t id() const { return id_; }
  void send_signal(int number) const;

  /// Nothing while it runs; 128 and the signal's number when a signal ended it.
  [[nodiscard]] std::optional<int> exit_status();
  /// All that it has written so far.
  [[nodiscard]] std::string output() const;

private:
  int output_file_;
  pid_t id_ = -1;
  std::optional<int> exit_status_;
};

/// Waits in real time, handling this process's window events meanwhile. False when 20 seconds were not enough.
[[nodiscard]] bool eventually(const std::function<bool()>& condition);

/// Runs a program to its end, handling window events meanwhile, and gives what it wrote.
std::string run_program(std::vector<std::string> words);

enum class window_manager { none, openbox };

/// An X server of the test's own, 1600 x 1000, which DISPLAY names for as long as the session lives.
class x_session {
public:
  explicit x_session(window_manager manager);
  ~x_session();
  x_session(const x_session&) = delete;
  x_session& operator=(const x_session&) = delete;

  /// Waits for a window with this title to appear, and gives its id as xdotool wants it.
  [[nodiscard]] static std::string find_window(const std::string& title);

private:
  std::optional<std::string> earlier_display_;
  child_process server_;
  std::optional<child_process> manager_;
};

}  // namespace orvin
