#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/status.h"

// Where the user's own colour schemes are kept: the custom and the pasted ones in the system settings, the saved ones
// in files. The name of a saved scheme is that of its file without the extension, byte for byte.
namespace orvin {

class tbasicsystem;

/// The folder of the saved schemes, created when missing.
std::string schemes_folder();

/// True for a custom or a saved scheme.
[[nodiscard]] bool is_editable_scheme(std::string_view name);

/// The name under which the scheme in that file can be chosen; nothing when it cannot, as in any other folder.
[[nodiscard]] std::optional<std::string> saved_scheme_name(std::string_view path);
[[nodiscard]] std::vector<std::string> saved_scheme_names();

/// Replaces the scheme of that name by a "col2" text, and answers whether that changed it. A built-in scheme is left
/// alone, and so is a saved one whose file cannot be read.
result<bool> store_scheme(std::string_view name, std::string_view scheme);

/// The Save dialog for a scheme, starting from the last answer.
[[nodiscard]] std::optional<std::string> ask_scheme_file(tbasicsystem& system);
void forget_scheme_file();

}  // namespace orvin
