#pragma once

#include <cstdint>

// What the reader and the writer of icon files share. A file opens with a directory: 0, its type and the number of its
// entries, 16 bits each, then for each entry the side, the number of colours, a hotspot and where its picture lies.

namespace orvin {

enum ico_type : std::uint16_t { ico_icon = 1, ico_cursor = 2 };

inline constexpr int ico_header_size = 6;
inline constexpr int ico_entry_size = 16;

/// A 32-bit entry stores its transparent pixels with this alpha, so that its alpha is never zero throughout.
inline constexpr std::uint8_t ico_invisible_alpha = 1;

constexpr bool is_icon_depth(int bits) {
  return bits == 1 || bits == 4 || bits == 8 || bits == 24 || bits == 32;
}

}  // namespace orvin
