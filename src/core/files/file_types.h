#pragma once

#include <optional>
#include <string>
#include <string_view>

// A type key is an extension ("png"), "*", or a group of them ("cur+ani"). Case is ignored throughout.
namespace orvin {

struct file_type {
  std::string description;  ///< "All Cursors (cur;ani)"
  std::string key;          ///< "cur+ani"
  std::string masks;        ///< "*.cur;*.ani"
};

/// Looks up a type key, or the extension of a file name.
std::optional<file_type> describefiletype(std::string_view key_or_name);

enum class wrong_extension { replace, append };

/// Gives the name the extension of the first known type in `formats` (keys between ";" or "+"), unless it has it.
std::string fixextension(std::string_view name, std::string_view formats,
                         wrong_extension remedy = wrong_extension::replace);

/// A mask's first and last "*" stand for any text; every other character stands for itself.
bool matchonemask(std::string_view name, std::string_view mask);

/// Whether one of the ";"-separated masks matches.
bool matchmasks(std::string_view name, std::string_view masks);

}  // namespace orvin
