#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

// What the two sample pictures are made with: vectors, noise and a frame of light.
namespace orvin::samples {

/// A place or a direction (y is up), or an amount of red, green and blue light.
struct vec3 {
  double x = 0;
  double y = 0;
  double z = 0;

  friend constexpr vec3 operator+(vec3 a, vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend constexpr vec3 operator-(vec3 a, vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend constexpr vec3 operator*(vec3 a, vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  friend constexpr vec3 operator*(vec3 a, double factor) { return {a.x * factor, a.y * factor, a.z * factor}; }
  constexpr vec3& operator+=(vec3 other) { return *this = *this + other; }
};

constexpr double dot(vec3 a, vec3 b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}

constexpr vec3 cross(vec3 a, vec3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

inline vec3 unit(vec3 of) {
  return of * (1 / std::sqrt(dot(of, of) + 1e-30));
}

constexpr vec3 mix(vec3 from, vec3 to, double share) {
  return from + (to - from) * share;
}

/// 0 up to `from`, 1 from `to` on, and an eased ramp between.
constexpr double ramp(double from, double to, double value) {
  const double share = std::clamp((value - from) / (to - from), 0.0, 1.0);
  return share * share * (3 - 2 * share);
}

/// A number in -1..1 that depends only on the arguments.
constexpr double scatter(int first, int second = 0, int third = 0) {
  std::uint32_t bits = first * 0x8da6b343U + second * 0xd8163841U + third * 0xcb1ab31fU + 1;
  bits = (bits ^ bits >> 15) * 0x2c1b3c6dU;
  bits = (bits ^ bits >> 12) * 0x297a2d39U;
  return (bits ^ bits >> 15) / 2147483648.0 - 1;
}

/// Smooth noise in -1..1, with features about 1 apart.
inline double noise(vec3 at) {
  const vec3 cell{std::floor(at.x), std::floor(at.y), std::floor(at.z)};
  const vec3 share{ramp(0, 1, at.x - cell.x), ramp(0, 1, at.y - cell.y), ramp(0, 1, at.z - cell.z)};
  const auto between = [](double from, double to, double part) { return from + (to - from) * part; };
  const auto along_x = [&](int up, int back) {
    const int x = static_cast<int>(cell.x);
    const int y = static_cast<int>(cell.y) + up;
    const int z = static_cast<int>(cell.z) + back;
    return between(scatter(x, y, z), scatter(x + 1, y, z), share.x);
  };
  return between(between(along_x(0, 0), along_x(1, 0), share.y), between(along_x(0, 1), along_x(1, 1), share.y),
                 share.z);
}

/// Linear light, rows from the top; 1 is white.
struct frame {
  int width = 0;
  int height = 0;
  std::vector<vec3> pixels;
};

frame render_rose();
frame render_clouds();

}  // namespace orvin::samples
