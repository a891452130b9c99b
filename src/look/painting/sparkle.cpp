/*
 * Keeps one shared noise table and a cursor into it; the fill, the cursor and the reads work on
 * that same state, so the table must be made before its noise is of use.
 */
#include "look/painting/sparkle.h"

#include <algorithm>
#include <array>

#include "core/counters.h"
#include "core/numbers.h"

namespace orvin {
namespace {

struct sparkle_table {
  std::array<std::uint8_t, sparkle_table_size> noise{};
  int range = 0;
  int position = 0;
};

sparkle_table table;

}  // namespace

void makesparkletable(int strength) {
  if (!changeint(table.range, 2 * std::clamp(strength, 0, max_sparkle))) return;
  for (std::uint8_t& value : table.noise) value = static_cast<std::uint8_t>(random_below(table.range));
}

int sparkleposition() {
  return table.position;
}

void setsparkleposition(int position) {
  table.position = position >= 0 && position < sparkle_table_size ? position : 0;
}

std::span<const std::uint8_t> take_sparkle(int count) {
  // The cursor holds the last entry used: from 9998, a request for 5 yields only entry 9999, and
  // the next starts at 0.
  const int first = (table.position + 1) % sparkle_table_size;
  const int taken = std::min(count, sparkle_table_size - first);
  if (taken <= 0) return {};
  table.position = first + taken - 1;
  return std::span(table.noise).subspan(first, taken);
}

}  // namespace orvin
