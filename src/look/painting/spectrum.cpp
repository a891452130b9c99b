/*
 * Turns a position along a colour circle and a darkness into a pixel. `hue_at` interpolates
 * between fixed stops in fractional channels, and `shade_hue` then mixes towards black or white
 * and rounds once, at the end.
 */
#include "look/painting/spectrum.h"

#include <array>

#include "core/numbers.h"

namespace orvin {
namespace {

struct spectrum_stop {
  double position;
  spectrum_hue hue;
};

constexpr std::array<spectrum_stop, 7> stops{{
    {0.00, {255, 0, 0}},
    {0.16, {255, 255, 0}},
    {0.33, {0, 255, 0}},
    {0.50, {0, 255, 255}},
    {0.67, {0, 0, 255}},
    {0.84, {255, 0, 255}},
    {1.00, {255, 0, 0}},
}};

double between(double from, double to, double share) {
  return from + (to - from) * share;
}

}  // namespace

spectrum_hue hue_at(double position) {
  // At 0.25 the search stops at green (0.33), so the share from yellow is 0.09 / 0.17, about 0.53,
  // and red falls to about 120.
  std::size_t next = 1;
  while (next + 1 < stops.size() && position > stops[next].position) ++next;
  const spectrum_stop& from = stops[next - 1];
  const spectrum_stop& to = stops[next];
  const double share = (position - from.position) / (to.position - from.position);
  return {between(from.hue.red, to.hue.red, share), between(from.hue.green, to.hue.green, share),
          between(from.hue.blue, to.hue.blue, share)};
}

pixel32 shade_hue(const spectrum_hue& hue, double darkness) {
  const auto shade = [darkness](double channel) {
    // A negative darkness is negated to serve as the share of white.
    return clamp_byte(round_to_int(darkness > 0 ? between(channel, 0, darkness) : between(channel, 255, -darkness)));
  };
  return {shade(hue.blue), shade(hue.green), shade(hue.red), alpha_opaque};
}

}  // namespace orvin
