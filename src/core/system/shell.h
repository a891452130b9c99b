#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/containers/bytes.h"
#include "platform/system/shell.h"

namespace orvin {

/// Shows display text in the modal "Error!" box. A close request waits until the box is closed.
void showerror(std::string_view text);
/// The same for bytes; shows nothing when there are none.
void showerrorbuffer(byte_view text);

/// One of the user's folders, ending in "/". When the host does not know it, the temporary folder stands in for the
/// home, desktop, data and applications folders, and the others are empty.
[[nodiscard]] std::string specialfolder(platform::user_folder which);
[[nodiscard]] std::string desktopfolder();
/// Where shortcuts for the desktop's menu go.
[[nodiscard]] std::string programsfolder();
/// The home folder, which stands for the Start menu among the places.
[[nodiscard]] std::string startmenufolder();

/// The user's temporary folder, created when missing.
[[nodiscard]] std::string windowstempfolder();
/// The temporary folder that all users share, or the user's own where there is none.
[[nodiscard]] std::string commontempfolder();

/// Shows a file, folder or address with the user's preferred application.
void shellopen(std::string_view item);

/// Makes or replaces a shortcut, which is shown under the name of its file. Its folder must exist.
bool createshelllink(std::string_view link, std::string_view target, std::span<const std::string> arguments = {},
                     std::string_view icon = {});

/// The system's volume control program. It is searched for once.
[[nodiscard]] std::optional<std::string> findvolumecontrol();
[[nodiscard]] bool hasvolumecontrol();
void runvolumecontrol();
/// Makes the next question search again.
void forget_volume_control();

}  // namespace orvin
