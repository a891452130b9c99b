#include "core/numbers.h"

#include <cmath>
#include <string>

#include "core/system/shell.h"

namespace orvin {
namespace {

constexpr std::int64_t max_int64 = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t min_int64 = std::numeric_limits<std::int64_t>::min();

void check_location(int location) {
  constexpr int first_location = 1'000'000;
  if (location < first_location) showerror("Invalid no zero location value " + std::to_string(location));
}

}  // namespace

std::int64_t subint64(std::int64_t first, std::int64_t second) {
  std::int64_t difference = 0;
  if (!__builtin_sub_overflow(first, second, &difference)) return difference;
  return second < 0 ? max_int64 : min_int64;
}

std::int64_t mulint64(std::int64_t first, std::int64_t second) {
  std::int64_t product = 0;
  if (!__builtin_mul_overflow(first, second, &product)) return product;
  return (first < 0) == (second < 0) ? max_int64 : min_int64;
}

int round_to_int(double value) {
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::lrint(std::clamp<double>(value, min_int, max_int)));
}

int nozero(int location, int value) {
  check_location(location);
  return nozero(value);
}

float nozerosingle(int location, float value) {
  check_location(location);
  return nozerosingle(value);
}

}  // namespace orvin
