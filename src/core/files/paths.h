#pragma once

#include <string>
#include <string_view>

// Paths as texts. "/" is the only separator, a folder ends in it, and paths are compared exactly.
namespace orvin {

/// The first character of every name on the in-memory drive, and that drive's root.
inline constexpr char store_letter = '!';
inline constexpr std::string_view store_root = "!:/";

constexpr bool iscontrolchar(char c) {
  return static_cast<unsigned char>(c) < ' ';
}

/// Names that start with "@" are never files.
constexpr bool isatname(std::string_view name) {
  return name.starts_with('@');
}

constexpr bool isstoreletter(std::string_view name) {
  return name.starts_with(store_letter);
}

/// Whether the path means something to the host.
constexpr bool isrealpath(std::string_view path) {
  return !path.empty() && !isatname(path) && !isstoreletter(path);
}

constexpr bool noendslash(std::string_view path) {
  return !path.ends_with('/');
}

enum class safe_as { name, path };

/// Puts "-" for each character that is troublesome in a new name. A path keeps its "/", "\", ":" and "@".
std::string safenameorpath(std::string_view text, safe_as form);
std::string safefilename(std::string_view text);

/// Whether the path climbs out of a folder with "../" (plain or percent-escaped), or holds a zero byte.
/// The file layer refuses such paths.
bool isunsafepath(std::string_view path);

/// A name from the command line or a drop as the file layer wants it: absolute, so that it cannot be taken for a
/// pseudo drive, and without "." and "..". A final link stays a link.
std::string absolute_path(std::string_view name);

/// Puts "?:" for the mount point of the program's own volume, so that the path survives the volume being mounted
/// elsewhere. Paths on other volumes, and all paths of a program on "/", stay as they are.
std::string makeportablepath(std::string_view path);
std::string expandportablepath(std::string_view path);

/// The same for a program on the volume mounted at `volume_root`, which ends in "/".
std::string makeportablepath(std::string_view path, std::string_view volume_root);
std::string expandportablepath(std::string_view path, std::string_view volume_root);

std::string addtrailingslash(std::string_view path);

/// `addtrailingslash` for a path that starts at a root; any other text stays as it is.
std::string asfolderpath(std::string_view path);

/// The name of the file or folder at the end of the path; "?" when there is none.
std::string lastpathpart(std::string_view path);

/// Up to and including the last "/".
std::string pathfolder(std::string_view path);

/// What follows the last "/".
std::string pathfilename(std::string_view path);

/// What follows the last "." of the file name.
std::string pathext(std::string_view path);

enum class extension_case { as_written, upper };

std::string pathextordefault(std::string_view path, std::string_view fallback,
                             extension_case letters = extension_case::as_written);
std::string pathextlower(std::string_view path, std::string_view fallback = {});

}  // namespace orvin
