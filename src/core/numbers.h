#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <type_traits>
#include <utility>

#include "platform/geometry.h"

// Small arithmetic on integers and rectangles. Nothing here overflows, whatever it is given.

namespace orvin {

inline constexpr int max_int = std::numeric_limits<int>::max();
inline constexpr int min_int = std::numeric_limits<int>::min();

// Bounds

template <typename Number>
[[nodiscard]] constexpr Number largest(Number first, Number second) {
  return first < second ? second : first;
}

template <typename Number>
[[nodiscard]] constexpr Number smallest(Number first, Number second) {
  return second < first ? second : first;
}

/// Raises to `low`, then cuts to `high`. Unlike `std::clamp` it allows crossed bounds, and `high` wins.
[[nodiscard]] constexpr int clampint(int value, int low, int high) {
  return smallest(largest(value, low), high);
}

[[nodiscard]] constexpr std::int64_t clampint64(std::int64_t value, std::int64_t low, std::int64_t high) {
  return smallest(largest(value, low), high);
}

/// Clamps in place. With crossed bounds a value below `low` becomes `low`.
constexpr void clampintvar(int& value, int low, int high) {
  value = value < low ? low : smallest(value, high);
}

/// The nearest value that an `int` can hold.
[[nodiscard]] constexpr int saturate_int(std::int64_t value) {
  return static_cast<int>(clampint64(value, min_int, max_int));
}

/// The nearest value of at most eighteen digits.
[[nodiscard]] constexpr std::int64_t limitint64(std::int64_t value) {
  constexpr std::int64_t limit = 999'999'999'999'999'999;
  return clampint64(value, -limit, limit);
}

[[nodiscard]] constexpr std::uint8_t clamp_byte(int value) {
  return static_cast<std::uint8_t>(clampint(value, 0, 255));
}

[[nodiscard]] constexpr bool isnear(int value, int target, int tolerance) {
  return value >= std::int64_t{target} - tolerance && value <= std::int64_t{target} + tolerance;
}

/// Puts the smaller of the two first.
constexpr void orderints(int& first, int& second) {
  if (second < first) std::swap(first, second);
}

// Arithmetic

[[nodiscard]] constexpr int absint(int value) {
  return value < 0 ? saturate_int(-std::int64_t{value}) : value;
}

/// The sum, saturated after every addition.
[[nodiscard]] constexpr int sumints(std::initializer_list<int> values) {
  int sum = 0;
  for (const int value : values) sum = saturate_int(std::int64_t{sum} + value);
  return sum;
}

/// Steps a counter, which restarts at 0 when it leaves 0..`max_int`.
constexpr void addnonneg(int& counter, int delta) {
  const std::int64_t sum = std::int64_t{counter} + delta;
  counter = sum < 0 || sum > max_int ? 0 : static_cast<int>(sum);
}

/// The difference and the product, saturated.
[[nodiscard]] std::int64_t subint64(std::int64_t first, std::int64_t second);
[[nodiscard]] std::int64_t mulint64(std::int64_t first, std::int64_t second);

/// The quotient cut toward zero; 0 unless the divisor is positive.
[[nodiscard]] constexpr std::int64_t divint64(std::int64_t dividend, std::int64_t divisor) {
  return divisor > 0 ? dividend / divisor : 0;
}

/// The quotient by a positive divisor, rounded to the nearest whole number and halves to the even one.
[[nodiscard]] constexpr std::int64_t divide_rounded(std::int64_t dividend, std::int64_t divisor) {
  const std::int64_t quotient = dividend / divisor;
  const std::int64_t remainder = dividend < 0 ? -(dividend % divisor) : dividend % divisor;
  const std::int64_t shortfall = divisor - remainder;
  if (remainder < shortfall || (remainder == shortfall && quotient % 2 == 0)) return quotient;
  return dividend < 0 ? quotient - 1 : quotient + 1;
}

/// The nearest `int`, halves to the even one; 0 for what is not a number.
[[nodiscard]] int round_to_int(double value);

/// The quotient of a blend, 0..255 x 255, by 255. Compilers turn this into a multiplication that vectorises.
[[nodiscard]] constexpr std::uint8_t div255(int value) {
  return static_cast<std::uint8_t>(static_cast<std::uint16_t>(value) / 255);
}

/// Guards for a divisor: 1 in place of 0.
[[nodiscard]] constexpr int nozero(int value) {
  return value == 0 ? 1 : value;
}
[[nodiscard]] constexpr float nozerosingle(float value) {
  return value == 0.0F ? 1.0F : value;
}

/// The same for a caller that names itself by a location code. A code below 1000000 is reported in the error box.
[[nodiscard]] int nozero(int location, int value);
[[nodiscard]] float nozerosingle(int location, float value);

/// A number with four decimals, held as its value times `fixed_one`.
using fixed_point = std::int64_t;
inline constexpr fixed_point fixed_one = 10000;

[[nodiscard]] constexpr fixed_point to_fixed(std::int64_t whole) {
  constexpr std::int64_t limit = std::numeric_limits<fixed_point>::max() / fixed_one;
  return clampint64(whole, -limit, limit) * fixed_one;
}

// Choices and changes

[[nodiscard]] constexpr int intif(int value, bool condition) {
  return condition ? value : 0;
}
[[nodiscard]] constexpr int pickint(int first, int second, bool take_second) {
  return take_second ? second : first;
}

/// Stores a number, flag, enumerator or pointer, and tells whether that changed the target.
template <typename Scalar>
constexpr bool changeint(Scalar& target, std::type_identity_t<Scalar> value) {
  return std::exchange(target, value) != value;
}

// Points and rectangles. Right and bottom edges belong to a rectangle.

[[nodiscard]] constexpr point makepoint(int x, int y) {
  return {x, y};
}
[[nodiscard]] constexpr rect makerect(int left, int top, int right, int bottom) {
  return {left, top, right, bottom};
}
[[nodiscard]] constexpr rect emptyrect() {
  return {0, 0, -1, -1};
}

/// Stands for "no limit", and leaves room to add a margin.
[[nodiscard]] constexpr rect hugerect() {
  return {0, 0, max_int - 1000, max_int - 1000};
}

[[nodiscard]] constexpr bool validrect(const rect& area) {
  return !area.empty();
}

[[nodiscard]] constexpr bool xyinrect(int x, int y, const rect& area) {
  return area.contains({x, y});
}

[[nodiscard]] constexpr bool pointinrect(point where, const rect& area) {
  return area.contains(where);
}

/// The rectangle with its right edge at least `width` past its left, and its bottom at least `height` below its top.
[[nodiscard]] constexpr rect extendrect(const rect& area, int width, int height) {
  return {area.left, area.top, largest(area.right, sumints({area.left, largest(width, 0)})),
          largest(area.bottom, sumints({area.top, largest(height, 0)}))};
}

/// The rectangle with every edge moved outward by `margin`.
[[nodiscard]] constexpr rect growrect(const rect& area, int margin) {
  const std::int64_t step = margin;
  return {saturate_int(area.left - step), saturate_int(area.top - step), saturate_int(area.right + step),
          saturate_int(area.bottom + step)};
}

}  // namespace orvin
