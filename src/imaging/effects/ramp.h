// An S-shaped run of values, for fades without a visible start or end.
#pragma once

#include <numbers>
#include <vector>

namespace orvin {

[[nodiscard]] constexpr double degtorad(double degrees) {
  return degrees * std::numbers::pi / 180;
}

/// The defaults give the shape of a feather: from 0, slowly at first, up to 255.
struct ramp_options {
  int count = 256;
  /// The two ends, in either order.
  int first = 0;
  int second = 255;
  /// The entries come the other way round, so that the slow end is the last.
  bool forward = false;
  /// The values are turned upside down, so that the slow end is the high one.
  bool invert = false;
};

/// `count` values between the two ends; none when that is less than 2.
[[nodiscard]] std::vector<int> easedramp(const ramp_options& options = {});

}  // namespace orvin
