#pragma once

#include <string>
#include <string_view>
#include <vector>

// File names as URIs (RFC 8089), byte for byte: QUrl's own conversions lose names that are not valid UTF-8.
namespace orvin::platform {

[[nodiscard]] std::string file_uri(std::string_view path);

/// The normalised names of the files on this machine that a "text/uri-list" (RFC 2483) holds.
[[nodiscard]] std::vector<std::string> local_files(std::string_view uri_list);

}  // namespace orvin::platform
