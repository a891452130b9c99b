#pragma once

#include <cstdint>

#include "core/system/main_loop.h"

namespace orvin {

/// For work that recurs: true when `deadline` has come, which is then set `interval` milliseconds ahead.
[[nodiscard]] inline bool take_turn(std::int64_t& deadline, int interval) {
  const std::int64_t now = msclock();
  if (now < deadline) return false;
  deadline = now + interval;
  return true;
}

}  // namespace orvin
