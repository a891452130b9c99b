/*
 * Tells and spends time in milliseconds, unless a test has put its own functions in place.
 */
#include "platform/system/clock.h"

#include <chrono>
#include <thread>

#include "platform/substitutes.h"

namespace orvin::platform {

std::int64_t now() {
  if (substituted().now) return substituted().now();
  // The steady clock is unaffected when somebody sets the wall clock.
  const auto since_boot = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::milliseconds>(since_boot).count();
}

void sleep(std::int64_t milliseconds) {
  if (substituted().wait) return substituted().wait(milliseconds);
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}  // namespace orvin::platform
