#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace orvin::platform {

enum class display_kind {
  desktop,    ///< the X11 display named by the environment
  offscreen,  ///< a screen in memory, for tests, benchmarks and tools
};

struct application_options {
  display_kind display = display_kind::desktop;
  extent offscreen_size = {1920, 1080};
  /// The command line without the program's own name.
  std::vector<std::string> arguments = {};
};

/// The connection to the host. One exists at a time, and it outlives every window and font.
///
/// On the desktop SIGTERM, SIGINT and SIGHUP reach the main window as close events. When the display cannot be
/// reached the constructor writes one line to standard error and ends the process with status 1.
class application {
public:
  explicit application(application_options options = {});
  ~application();
  application(const application&) = delete;
  application& operator=(const application&) = delete;

private:
  struct parts;
  std::unique_ptr<parts> parts_;
};

/// Whether an `application` exists. Without one the screen has no size, the clipboard is empty and there are no fonts.
[[nodiscard]] bool connected();

/// The arguments that the application was made with.
[[nodiscard]] const std::vector<std::string>& command_line();

/// Tells this process from all others that are running.
[[nodiscard]] int process_id();

/// Returns the process to normal scheduling priority, where the system allows it.
void restore_normal_priority();

}  // namespace orvin::platform
