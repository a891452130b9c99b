#pragma once

#include <string>
#include <string_view>

// Names of the file system as display text. Different names may look the same, so the way back is closed.
namespace orvin {

/// On one line, with "?" for whatever has no glyph.
[[nodiscard]] std::string shown_name(std::string_view name);

/// The folder's own name, or the caption of the drive whose root it is.
[[nodiscard]] std::string shown_folder_name(std::string_view folder);

/// The file's name without its folder, in quotation marks.
[[nodiscard]] std::string quoted_file_name(std::string_view path);

}  // namespace orvin
