// Sparkle: a fixed table of noise that roughens flat colours.
#pragma once

#include <cstdint>
#include <span>

namespace orvin {

inline constexpr int max_sparkle = 20;
inline constexpr int sparkle_table_size = 10000;

/// Refills the table with random bytes below twice the strength, unless it was last made for that strength (0..20).
void makesparkletable(int strength);

/// Where the next noise comes from. It runs on from one operation to the next; the window system sets it to 0 before
/// each paint, so that a repainted window keeps its grain. A position outside the table becomes 0.
int sparkleposition();
void setsparkleposition(int position);

/// The noise for the next `count` pixels, or for fewer where the table wraps round. Moves the position past it.
std::span<const std::uint8_t> take_sparkle(int count);

}  // namespace orvin
