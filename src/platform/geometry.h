#pragma once

#include <algorithm>

namespace orvin {

/// A pixel position; y grows downwards.
struct point {
  int x = 0;
  int y = 0;

  friend constexpr bool operator==(point, point) = default;
  friend constexpr point operator+(point a, point b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr point operator-(point a, point b) { return {a.x - b.x, a.y - b.y}; }
  constexpr point operator-() const { return {-x, -y}; }
};

/// A width and a height in pixels.
struct extent {
  int width = 0;
  int height = 0;

  friend constexpr bool operator==(extent, extent) = default;
};

/// A rectangle of pixels. Right and bottom lie inside it; the default is the empty rectangle.
struct rect {
  int left = 0;
  int top = 0;
  int right = -1;
  int bottom = -1;

  static constexpr rect at(point corner, extent size) {
    return {corner.x, corner.y, corner.x + size.width - 1, corner.y + size.height - 1};
  }

  constexpr int width() const { return right - left + 1; }
  constexpr int height() const { return bottom - top + 1; }
  constexpr extent size() const { return {width(), height()}; }
  constexpr point origin() const { return {left, top}; }
  constexpr bool empty() const { return right < left || bottom < top; }
  constexpr bool contains(point p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }

  constexpr rect moved(point by) const { return {left + by.x, top + by.y, right + by.x, bottom + by.y}; }

  /// Smaller by `margin` on every side; a negative margin makes it larger.
  constexpr rect inset(int margin) const { return {left + margin, top + margin, right - margin, bottom - margin}; }

  friend constexpr bool operator==(const rect&, const rect&) = default;
};

/// The pixels that lie in both; `empty()` when there are none.
constexpr rect intersection(const rect& a, const rect& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

/// The smallest rectangle that holds both.
constexpr rect bounding_box(const rect& a, const rect& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

}  // namespace orvin
