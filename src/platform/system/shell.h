#pragma once

#include <span>
#include <string>
#include <string_view>

// Paths are passed byte for byte, and a folder ends in "/". Nothing here goes through a command shell.
namespace orvin::platform {

enum class user_folder {
  home,
  desktop,
  documents,
  data,          ///< $XDG_DATA_HOME
  applications,  ///< where the desktop's menu finds the user's own programs
  temp,          ///< $TMPDIR
  common_temp,
};

/// The folder's path, which need not exist; empty when it is not known.
[[nodiscard]] std::string special_folder(user_folder which);

/// The full name of the running program's file, and the folder that holds it.
[[nodiscard]] std::string program_path();
[[nodiscard]] std::string program_folder();

/// Whether this user may create files in an existing folder.
[[nodiscard]] bool can_write_to(std::string_view folder);

/// The full name of a program on the search path; empty when it is not installed.
[[nodiscard]] std::string find_program(std::string_view name);

/// Shows an absolute path or an address with the user's preferred application.
bool open_item(std::string_view item);

/// Starts a program, given by its full name, that lives on by itself.
bool start_program(std::string_view path, std::span<const std::string> arguments = {});

struct shortcut {
  std::string name;  ///< UTF-8, as the desktop shows it
  std::string target;
  std::span<const std::string> arguments = {};
  std::string icon = {};  ///< a picture file, or empty
};

/// The ending of a shortcut's file name.
inline constexpr std::string_view shortcut_extension = ".desktop";

/// Writes a shortcut that starts its target in the target's folder, replacing any file of that name.
[[nodiscard]] bool write_shortcut(std::string_view path, const shortcut& link);

/// Shows the host's own modal box with an error icon and an OK button; without a display, writes to standard error.
/// Texts are UTF-8. Window events wait in the queue until the box is closed.
void show_error_box(std::string_view caption, std::string_view text);

}  // namespace orvin::platform
