#pragma once

#include <functional>
#include <string>

namespace orvin {

/// Runs `child` in a child process, and kills that child with SIGKILL the moment it starts to write in `folder`: when
/// it holds a file there open for writing, named or not, or a new name shows there. False when the child could not be
/// made, or ended first.
[[nodiscard]] bool kill_once_writing(const std::string& folder, const std::function<void()>& child);

/// Runs `write` over and over in a child process, killed as `kill_once_writing` says.
[[nodiscard]] bool kill_while_writing(const std::string& folder, const std::function<void()>& write);

}  // namespace orvin
