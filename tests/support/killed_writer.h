#pragma once

#include <functional>
#include <string>

namespace orvin {

/// Runs `write` over and over in a child process, and kills that child with SIGKILL as soon as it is halfway through
/// a write: when a file that is being written beside its target shows in `folder`. False when the child could not be
/// made.
[[nodiscard]] bool kill_while_writing(const std::string& folder, const std::function<void()>& write);

}  // namespace orvin
