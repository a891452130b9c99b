#pragma once

#include <string>
#include <string_view>
#include <vector>

// File names as URIs (RFC 8089), byte for byte: QUrl's own conversions lose names that are not valid UTF-8.
namespace orvin::platform {

/// Every byte but letters, digits, "-._~" and those in `kept` as "%" and two hex digits (RFC 3986). What is left can
/// also stand in an HTML attribute as it is.
[[nodiscard]] std::string percent_encoded(std::string_view bytes, std::string_view kept = {});

[[nodiscard]] std::string file_uri(std::string_view path);

/// The normalised names of the files on this machine that a "text/uri-list" (RFC 2483) holds.
[[nodiscard]] std::vector<std::string> local_files(std::string_view uri_list);

}  // namespace orvin::platform
