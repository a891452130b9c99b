#pragma once

#include <string>
#include <string_view>

// Where the program keeps its own files: in named areas of the maker folder, "Korvel Works". That lies beside the
// program or, when it cannot be written there, in the user's data folder. Every folder ends in "/".
namespace orvin {

/// The folder of the program file.
[[nodiscard]] std::string rootfolder();

/// The path of an area, or of the maker folder itself for an empty name. No name leads out of the maker folder.
[[nodiscard]] std::string area_path(std::string_view name);
/// The same, with the folder created when it is missing.
std::string folderpath(std::string_view name = {});

std::string tempfolder();
std::string imagesfolder();

/// "sys-" or "prg-", the program's name and the extension in lower case, in the "settings" area.
[[nodiscard]] std::string sysfilepath(std::string_view extension);
[[nodiscard]] std::string prgfilepath(std::string_view extension);
[[nodiscard]] std::string syssettingspath();
[[nodiscard]] std::string prgsettingspath();

}  // namespace orvin
