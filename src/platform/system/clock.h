#pragma once

#include <cstdint>

namespace orvin::platform {

/// Milliseconds on a clock that never runs backwards and never wraps. Always above 0.
[[nodiscard]] std::int64_t now();

/// Does nothing for so many milliseconds, whatever input arrives. See also `wait_for_events`.
void sleep(std::int64_t milliseconds);

}  // namespace orvin::platform
