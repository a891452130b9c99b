/*
 * Builds the ramp by bending each step with a sine and turning the result into a height with a
 * squared cosine.
 */
#include "imaging/effects/ramp.h"

#include <algorithm>
#include <cmath>

namespace orvin {

std::vector<int> easedramp(const ramp_options& options) {
  if (options.count < 2) return {};
  const double low = std::min(options.first, options.second);
  const double high = std::max(options.first, options.second);
  const auto angle_of = [&](double step) { return degtorad(90 * step / options.count); };

  std::vector<int> ramp(options.count);
  for (int step = 0; step < options.count; ++step) {
    const double eased_step = std::nearbyint(std::sin(angle_of(step)) * (options.count - 1));
    // At step 0 the cosine is 1, so the height is the full `high - low`.
    const double height = std::nearbyint(std::pow(std::cos(angle_of(eased_step)), 2) * (high - low));
    ramp[step] = static_cast<int>(options.invert ? high - height : low + height);
  }
  // Until here the values fall from `high`, or rise from `low` when inverted.
  if (!options.forward) std::ranges::reverse(ramp);
  return ramp;
}

}  // namespace orvin
