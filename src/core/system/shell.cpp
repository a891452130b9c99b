#include "core/system/shell.h"

#include "core/files/files.h"
#include "core/files/paths.h"
#include "core/system/main_loop.h"
#include "core/text/codepage.h"
#include "core/text/text.h"

namespace orvin {
namespace {

using platform::user_folder;

constexpr std::string_view volume_control_name = "pavucontrol";

/// Nothing before the search; empty when it found no program.
std::optional<std::string> volume_control_path;

}  // namespace

void showerror(std::string_view text) {
  const busy_scope busy;
  platform::show_error_box("Error!", to_utf8(text));
}

void showerrorbuffer(byte_view text) {
  if (!text.empty()) showerror(text_of(text));
}

std::string specialfolder(user_folder which) {
  std::string folder = platform::special_folder(which);
  return folder.empty() && which != user_folder::documents ? windowstempfolder() : folder;
}

std::string desktopfolder() {
  return specialfolder(user_folder::desktop);
}

std::string programsfolder() {
  return specialfolder(user_folder::applications);
}

std::string startmenufolder() {
  return specialfolder(user_folder::home);
}

std::string windowstempfolder() {
  std::string folder = platform::special_folder(user_folder::temp);
  makefolder(folder);
  return folder;
}

std::string commontempfolder() {
  std::string folder = platform::special_folder(user_folder::common_temp);
  return makefolder(folder) ? folder : windowstempfolder();
}

void shellopen(std::string_view item) {
  if (isrealpath(item)) platform::open_item(item);
}

bool createshelllink(std::string_view link, std::string_view target, std::span<const std::string> arguments,
                     std::string_view icon) {
  if (!isrealpath(link) || isunsafepath(link)) return false;
  return platform::write_shortcut(link, {.name = stripext(pathfilename(link)),
                                         .target = std::string(target),
                                         .arguments = arguments,
                                         .icon = std::string(icon)});
}

std::optional<std::string> findvolumecontrol() {
  if (!volume_control_path) volume_control_path = platform::find_program(volume_control_name);
  return volume_control_path->empty() ? std::nullopt : volume_control_path;
}

bool hasvolumecontrol() {
  return findvolumecontrol().has_value();
}

void runvolumecontrol() {
  if (const auto path = findvolumecontrol()) platform::start_program(*path);
}

void forget_volume_control() {
  volume_control_path.reset();
}

}  // namespace orvin
