#pragma once

#include <functional>
#include <vector>

namespace orvin::artwork {

/// A place in a picture. Whole numbers are the corners of pixels; y grows downwards.
struct place {
  double x = 0;
  double y = 0;

  friend constexpr place operator+(place a, place b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr place operator-(place a, place b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr place operator*(place a, double factor) { return {a.x * factor, a.y * factor}; }
};

using path = std::vector<place>;

/// A shape tells how far a place is from its edge: below 0 inside, above 0 outside.
using shape = std::function<double(place)>;

shape box(place corner, place size, double corner_radius);
shape disc(place centre, double radius);
shape polygon(path corners);

/// A line along `course`, with round ends and joints.
shape stroke(path course, double width);

/// Part of a circle, between angles in degrees clockwise from the top.
path arc(place centre, double radius, double from, double to);

/// Continues `course` to `end` on a curve that leans towards `pull`.
void append_curve(path& course, place pull, place end);

/// Where a reused piece goes. It is mirrored left to right, then turned about `pivot`, then scaled and moved.
struct placement {
  bool mirrored = false;
  double degrees = 0;
  place pivot;
  double scale = 1;
  place offset;
};

shape placed(shape original, const placement& where);

}  // namespace orvin::artwork
