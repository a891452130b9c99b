#pragma once

#include <string>
#include <string_view>

namespace orvin {

/// The program's display name.
inline constexpr std::string_view programtitle = "Orvin";

/// The release, such as "1.0".
[[nodiscard]] std::string_view program_version();

/// The full path of the program file.
[[nodiscard]] std::string programfile();

/// The name of the program file, without folder and extension.
[[nodiscard]] std::string programname();

/// The first command-line parameter as it was given; empty when there is none.
[[nodiscard]] std::string firstparam();

}  // namespace orvin
