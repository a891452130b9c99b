// A rose: petals wound round the y axis by the golden angle, on a stem with leaves.

#include <numbers>

#include "space.h"
#include "studio.h"

namespace orvin::samples {
namespace {

constexpr double pi = std::numbers::pi;
// In radians, about 137.5 degrees, so that petals with neighbouring numbers do not line up.
constexpr double golden_angle = 2.39996;
constexpr int petal_count = 32;

/// Tips the bloom to the right of the picture.
vec3 nodding(vec3 place) {
  // A turn about the z axis that takes (0, 1, 0) to about (0.22, 0.98, 0). Petals alone pass
  // through it; stalks and leaves are given where they finally stand.
  constexpr double angle = -0.22;
  return {place.x * std::cos(angle) - place.y * std::sin(angle), place.x * std::sin(angle) + place.y * std::cos(angle),
          place.z};
}

/// One petal, as a fan of ribs that leave the base level, rise in a cup and roll outwards at the rim.
class petal {
public:
  explicit petal(int number) : number_(number), age_(number / (petal_count - 1.0)) {}

  surface_point operator()(double across, double along) const {
    // Shares out the columns evenly along the rim, which falls away steeply at the sides.
    const double side = std::sin(across * pi / 2);
    // A petal reaches 2.5 radians to either side at the heart, wrapping most of the way round, but
    // only 0.8 when outermost.
    const double bearing = number_ * golden_angle + side * std::lerp(2.5, 0.8, std::pow(age_, 0.45));
    const vec3 on_rib = rib(side, along);
    // One side tucks under its neighbour and the other lies over it.
    const double radius = on_rib.x * (1 + std::lerp(0.3, 0.05, std::sqrt(age_)) * side);
    const vec3 place{radius * std::cos(bearing), on_rib.y, radius * std::sin(bearing)};
    return {nodding(place), color(side, along)};
  }

private:
  /// The distance from the axis (x) and the height (y).
  [[nodiscard]] vec3 rib(double side, double along) const {
    constexpr int steps = 48;
    const double ruffle = noise({side * 2.6, number_ * 7.0, 0}) + 0.35 * noise({side * 7.5, number_ * 7.0, 5});
    // The extra 0.0001 keeps the base of the power above 0 at the sides, since a fractional power
    // of a negative number is not a number. The outline is 1 in the middle and about 0.02 at the
    // sides.
    const double outline = std::pow(1.0001 - std::pow(std::abs(side), 2.6), 0.42);
    const double full_length = std::lerp(1.0, 1.42, std::pow(age_, 0.8)) + 0.025 * scatter(number_, 1);
    const double length = full_length * (0.52 + 0.48 * outline + 0.024 * ruffle * (0.3 + age_) +
                                         0.05 * age_ * (0.4 - std::hypot(side, 0.12)));
    const double cup = std::lerp(0.035, 0.5, std::pow(age_, 0.95));
    const double lean = -0.02 + 0.2 * age_ + 0.82 * std::pow(age_, 3.2);
    const double rim = std::lerp(0.05, 0.4, std::pow(age_, 1.15));
    const double roll = std::lerp(1.5, 1.75, age_) * (1 + 0.42 * ruffle) * (0.8 + 0.9 * std::abs(side) * outline);

    vec3 reached{0.01, -0.12 * age_, 0};
    // A smaller along shortens the steps, not their number, so each point is reached by its own
    // walk of 48 steps from the base.
    const double step = length * along / steps;
    for (int taken = 0; taken < steps; ++taken) {
      const double distance = (taken + 0.5) * step;
      // Stays 0 until less than rim is left of the rib, then rises towards 1: length 1, rim 0.4
      // and distance 0.8 give 0.5. It measures from the full length, not from along, so that all
      // points of a rib follow the same curve.
      const double into_rim = std::max(1 - (length - distance) / rim, 0.0);
      const double level = std::exp(-std::pow(distance / cup, 2));
      // Measured from straight up: the rib leaves the base almost flat, near pi / 2, and rises to
      // lean as level fades. The roll then adds to the angle, and beyond pi / 2 the rim turns
      // downwards.
      const double from_upright = std::lerp(lean, pi / 2, level) + roll * into_rim * into_rim * outline;
      reached += vec3{std::sin(from_upright), std::cos(from_upright), 0} * step;
    }
    const double creases =
        noise({side * 9, along * 2, number_ * 3.0}) + 0.3 * noise({side * 30, along * 5, 1.0 * number_});
    // Creases push at right angles to the lean. They fade out towards the base and are absent from
    // the innermost petal, whose age is 0.
    return reached + vec3{-std::cos(lean), std::sin(lean), 0} * (0.011 * creases * age_ * along);
  }

  [[nodiscard]] vec3 color(double side, double along) const {
    const vec3 heart{0.52, 0.002, 0.012};
    const vec3 blade{0.64, 0.006, 0.03};
    const vec3 edge{0.82, 0.07, 0.12};
    const double veins = noise({side * 55, along * 5, number_ * 3.0}) + noise({side * 110, along * 40, 1.0 * number_});
    return mix(mix(heart, blade, ramp(0.45, 0.95, along)), edge, 0.7 * ramp(0.95, 1.01, along)) * (1 + 0.035 * veins);
  }

  int number_;
  double age_;  ///< 0 at the heart of the bloom, 1 outermost.
};

/// A toothed, veined leaf from `base` to `tip`, whose upper side looks towards `facing`.
sheet leaf(vec3 base, vec3 tip, vec3 facing) {
  const vec3 spine = tip - base;
  const double length = std::sqrt(dot(spine, spine));
  const vec3 sideways = unit(cross(spine, facing));
  // This is the part of facing at right angles to the spine, so facing need not have length 1. It
  // must not run along the spine, where both cross products would be 0.
  const vec3 upwards = unit(cross(sideways, spine));
  // Captures by value, as the sheet calls this after leaf has returned.
  const auto at = [=](double across, double along) {
    const double out = std::abs(across);
    const double profile = std::pow(std::sin(pi * std::pow(along, 0.8)), 0.85) * (1 - 0.25 * ramp(0.6, 1, along));
    // A sawtooth with 21 teeth a side, the two sides half a tooth apart. Only the outer fifth of
    // the leaf's width feels it.
    const double tooth = std::fmod(along * 21 + (across < 0 ? 0.5 : 0), 1.0);
    const double offset = 0.32 * profile * out * (1 + 0.085 * tooth * ramp(0.8, 1, out));
    // Falls to 0 wherever the bracket is a whole number, and there a vein runs; the terms with
    // offset bend it.
    const double side_vein =
        std::abs(std::sin(pi * (along * 8 - offset * 8.5 + offset * offset * 2 + (across < 0 ? 0.4 : 0))));
    const double midrib = 1 - ramp(0.002, 0.009, offset);
    const double vein = std::max(midrib, 0.55 * (1 - ramp(0.03, 0.17, side_vein)) * (1 - 0.6 * out));
    const double lift = 0.42 * offset - 0.9 * offset * offset + 0.11 * std::sin(pi * along) +
                        0.009 * std::sqrt(side_vein) * ramp(0, 0.05, offset);
    const vec3 place = base + spine * along + (sideways * std::copysign(offset, across) + upwards * lift) * length;
    const vec3 green = mix({0.022, 0.115, 0.018}, {0.05, 0.18, 0.02}, 0.5 + 0.5 * noise(place * 4));
    return surface_point{place, mix(green, {0.17, 0.3, 0.05}, vein) * (1 + 0.08 * noise(place * 70))};
  };
  return {.at = at, .gloss = 0.1};
}

/// A tube from `from` to `to` that bends towards `pull`.
sheet stalk(vec3 from, vec3 pull, vec3 to, double radius) {
  const auto at = [=](double across, double along) {
    // Mixing the two mixes gives a quadratic Bezier curve: halfway, from, pull and to weigh 1/4,
    // 1/2 and 1/4.
    const vec3 early = mix(from, pull, along);
    const vec3 late = mix(pull, to, along);
    // The difference points along the curve. It must not be parallel to (0, 1, 1), or the ring
    // around it would shrink to a point.
    const vec3 sideways = unit(cross(late - early, {0, 1, 1}));
    const vec3 forwards = unit(cross(late - early, sideways));
    const vec3 outwards = sideways * std::cos(across * pi) + forwards * std::sin(across * pi);
    const vec3 green = mix({0.07, 0.19, 0.025}, {0.15, 0.22, 0.04}, 0.5 + 0.5 * noise({across * 6, along * 7, 0}));
    return surface_point{mix(early, late, along) + outwards * radius, green};
  };
  return {.at = at, .gloss = 0.08};
}

}  // namespace

frame render_rose() {
  const vec3 towards_camera = unit({0, 1.45, 1});
  std::vector<sheet> rose;
  rose.reserve(petal_count);
  for (int number = 0; number < petal_count; ++number) rose.push_back({.at = petal(number), .gloss = 0.03});

  rose.push_back(stalk({0, -0.16, 0}, {-0.2, -1.2, 0.2}, {-0.73, -1.72, 0.9}, 0.052));
  // Both thinner stalks start inside the main one, so they have to move with it. At along 0.7 its
  // middle is about (-0.44, -1.36, 0.53), some 0.03 from this start and within its radius of
  // 0.052.
  rose.push_back(stalk({-0.42, -1.36, 0.5}, {-0.6, -1.1, 0.4}, {-0.85, -0.9, 0.4}, 0.028));
  rose.push_back(leaf({-0.82, -0.92, 0.4}, {-2.05, -0.7, 0.45}, towards_camera + vec3{0.1, 0.2, 0}));
  rose.push_back(leaf({-0.7, -0.7, 0.1}, {-1.8, 0.0, -0.3}, towards_camera));
  rose.push_back(stalk({-0.5, -1.47, 0.6}, {-0.2, -1.3, 0.55}, {0.1, -1.1, 0.55}, 0.028));
  rose.push_back(leaf({0.07, -1.12, 0.55}, {1.3, -1.05, 0.75}, towards_camera + vec3{0, 0.3, 0}));
  rose.push_back(leaf({0.7, -0.6, 0.1}, {1.95, -0.25, 0.1}, towards_camera));

  // At 535 pixels a unit the picture shows about 4.5 by 3.4 units.
  return photograph(
      rose,
      {.centre = {0, 0.0, 0.31}, .direction = towards_camera, .pixels_a_unit = 535, .width = 2400, .height = 1800});
}

}  // namespace orvin::samples
