/*
 * Builds shapes as functions that answer with a signed distance. Boxes and discs compute it by
 * formula, while polygons and strokes measure to a path of straight lines, the form into which
 * `arc` and `append_curve` turn their curves. `placed` wraps one shape in another, so placements
 * can be nested.
 */
#include "shapes.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

namespace orvin::artwork {
namespace {

/// The straight lines that stand for one arc or curve.
constexpr int curve_steps = 24;

double radians(double degrees) {
  return degrees * std::numbers::pi / 180;
}

double dot(place a, place b) {
  return a.x * b.x + a.y * b.y;
}

double length(place of) {
  return std::sqrt(dot(of, of));
}

double distance_to(const path& course, place at) {
  double nearest = std::numeric_limits<double>::max();
  for (std::size_t i = 1; i < course.size(); ++i) {
    const place along = course[i] - course[i - 1];
    const place from_start = at - course[i - 1];
    // The share of the segment at which it comes nearest, held to its ends. From 0,0 to 10,0 the
    // place 13,4 gives 1.3, cut to 1, and so a distance of 5. A segment without length would
    // divide by zero.
    const double share = dot(along, along) > 0 ? std::clamp(dot(from_start, along) / dot(along, along), 0.0, 1.0) : 0;
    nearest = std::min(nearest, length(from_start - along * share));
  }
  return nearest;
}

// Counts the edges to the right of the place; an odd number means inside. The outline must end
// where it starts.
bool encloses(const path& outline, place at) {
  bool inside = false;
  for (std::size_t i = 1; i < outline.size(); ++i) {
    const place from = outline[i - 1];
    const place to = outline[i];
    // Skips level edges too, so the division below never has a zero divisor. A corner at this
    // height counts as not above it, which keeps two edges that meet there from both being counted
    // when the outline passes through.
    if ((from.y > at.y) == (to.y > at.y)) continue;
    const double crossing = from.x + (at.y - from.y) / (to.y - from.y) * (to.x - from.x);
    if (at.x < crossing) inside = !inside;
  }
  return inside;
}

}  // namespace

shape box(place corner, place size, double corner_radius) {
  const place half = size * 0.5;
  return [=](place at) {
    const place from_centre = at - corner - half;
    const double beyond_x = std::abs(from_centre.x) - half.x + corner_radius;
    const double beyond_y = std::abs(from_centre.y) - half.y + corner_radius;
    const double outside = length({std::max(beyond_x, 0.0), std::max(beyond_y, 0.0)});
    // For a 10 by 6 box with radius 2, the centre gives 0 - 1 - 2 = -3, its distance from the
    // nearest side.
    return outside + std::min(std::max(beyond_x, beyond_y), 0.0) - corner_radius;
  };
}

shape disc(place centre, double radius) {
  return [=](place at) { return length(at - centre) - radius; };
}

shape polygon(path corners) {
  corners.push_back(corners.front());
  return [outline = std::move(corners)](place at) {
    const double distance = distance_to(outline, at);
    return encloses(outline, at) ? -distance : distance;
  };
}

shape stroke(path course, double width) {
  return [middle = std::move(course), width](place at) { return distance_to(middle, at) - width / 2; };
}

path arc(place centre, double radius, double from, double to) {
  path course;
  for (int step = 0; step <= 2 * curve_steps; ++step) {
    const double angle = radians(std::lerp(from, to, step / (2.0 * curve_steps)));
    // Angle 0 gives 0,-1, the top, and 90 gives 1,0, the right, as y grows downwards.
    course.push_back(centre + place{std::sin(angle), -std::cos(angle)} * radius);
  }
  return course;
}

void append_curve(path& course, place pull, place end) {
  // The course must already hold a point. It is copied because adding points can move the vector's
  // storage.
  const place start = course.back();
  for (int step = 1; step <= curve_steps; ++step) {
    const double done = static_cast<double>(step) / curve_steps;
    const double left = 1 - done;
    course.push_back(start * (left * left) + pull * (2 * left * done) + end * (done * done));
  }
}

shape placed(shape original, const placement& where) {
  const double cosine = std::cos(radians(where.degrees));
  const double sine = std::sin(radians(where.degrees));
  return [=, unplaced = std::move(original)](place at) {
    // Works backwards from the finished picture to the original, so the steps of the placement are
    // undone last to first. Scaling starts from the picture's top-left corner, not from the pivot.
    const place turned = (at - where.offset) * (1 / where.scale) - where.pivot;
    place upright{turned.x * cosine + turned.y * sine, turned.y * cosine - turned.x * sine};
    if (where.mirrored) upright.x = -upright.x;
    // The distance was measured at the original size, so it is scaled back into pixels of the
    // picture.
    return unplaced(upright + where.pivot) * where.scale;
  };
}

}  // namespace orvin::artwork
