#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/containers/bytes.h"

// The pointer's arrow. A cursor set is "default" (the system's arrow), one of the colours "black", "white", "orange",
// "pink", "yellow", "purple", "navy", "green" and "grey", or "custom". The choice and its cursor file are kept in the
// settings folder.

namespace orvin {

/// Asks the user for a picture or a cursor file: its path, or nothing when cancelled.
using cursor_file_prompt = std::function<std::optional<std::string>()>;

/// Stores the choice of a cursor set, in any letter case; the next `reloadcursors` installs it.
///
/// With `cursor_file`, the bytes of a CUR or ANI file, any name but a built-in one makes that file the custom cursor.
/// Without, "custom" goes back to the last custom cursor and an unknown name means "default". "custom.prompt" makes
/// the custom cursor from the file that `prompt` names; a file that does not decode changes nothing.
void choosecursorset(std::string_view name, const cursor_file_prompt& prompt = {}, byte_view cursor_file = {});

/// The name of the chosen cursor set, in lower case. Installs nothing.
[[nodiscard]] std::string loadcursorset();

/// Installs the chosen set when it, or the system's cursor size, has changed since the last time. A cursor file that
/// is missing or does not load gives the system's arrow.
void reloadcursors();

/// For the system tick: `reloadcursors` when a cursor of our own is installed and the system's cursor size changed.
void follow_system_cursor_size();

/// The name of the set that was installed last; "default" before any was.
[[nodiscard]] std::string cursorinuse();

/// Goes up by one whenever a cursor set is installed.
[[nodiscard]] int cursorsetgeneration();

/// Goes back to the system's arrow and forgets what was read; the stored choice stays. For the library's halt.
void reset_cursors();

}  // namespace orvin
