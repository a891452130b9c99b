#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/containers/bytes.h"
#include "core/containers/tstr8.h"
#include "core/icon_id.h"
#include "core/status.h"
#include "platform/files/volumes.h"

// What the file navigator shows beside drives and folders. A drive is "/", a mounted volume or the in-memory drive.
namespace orvin {

/// Looks anew which volumes are mounted and where the special folders are. The answers below rest on the last look.
void cachespecialfolders();

/// The roots of the drives: "/", the mounted volumes, and the in-memory drive while it is on.
std::vector<std::string> logicaldrives();

bool drivepresent(std::string_view path);

/// The kind of drive that the path lies on.
platform::volume_kind drivekind(std::string_view path);

enum class caption_form { label, label_and_root };

/// The label of the drive that the path lies on, such as "DATA" or "DATA (/media/ann/DATA)". Not yet display text.
std::string drivecaption(std::string_view path, caption_form form);

/// The icon for a folder or drive. For an `owner` above 0 the folder's own picture goes first; it is then kept in the
/// small-picture store for that owner.
icon_id foldericon(int owner, std::string_view folder);

/// The content of the folder's ".kw.tea". A file longer than any folder picture is "Data corrupt" and is not read.
result<tstr8> readfolderimage(std::string_view folder);

/// Writes the folder's ".kw.tea"; an empty picture removes it.
status writefolderimage(std::string_view folder, byte_view picture);

}  // namespace orvin
