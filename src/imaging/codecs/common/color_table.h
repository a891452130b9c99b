#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "imaging/pixel.h"

namespace orvin {

/// Up to 256 different colours in the order of their arrival, each found in constant time. Alpha tells colours apart.
class color_table {
public:
  static constexpr int capacity = 256;

  [[nodiscard]] int count() const { return count_; }
  [[nodiscard]] std::span<const pixel32> colors() const { return {colors_.data(), static_cast<std::size_t>(count_)}; }

  [[nodiscard]] std::optional<std::uint8_t> find(pixel32 color) const {
    const int entry = slots_[slot_of(color)];
    if (entry == vacant) return std::nullopt;
    return static_cast<std::uint8_t>(entry - 1);
  }

  /// The index of a colour, which is appended when it is new. Nothing when there is no room for it.
  std::optional<std::uint8_t> intern(pixel32 color, int most_colors = capacity) {
    std::uint16_t& entry = slots_[slot_of(color)];
    if (entry == vacant) {
      if (count_ >= most_colors || count_ == capacity) return std::nullopt;
      colors_[count_] = color;
      entry = static_cast<std::uint16_t>(++count_);
    }
    return static_cast<std::uint8_t>(entry - 1);
  }

private:
  static constexpr int slot_bits = 12;
  static constexpr std::size_t slot_count = std::size_t{1} << slot_bits;
  static constexpr std::uint16_t vacant = 0;

  /// The slot that holds the colour, or the vacant one where it belongs.
  [[nodiscard]] std::size_t slot_of(pixel32 color) const {
    constexpr std::uint32_t golden_ratio = 0x9E3779B1;
    const auto wanted = std::bit_cast<std::uint32_t>(color);
    std::size_t slot = (wanted * golden_ratio) >> (32 - slot_bits);
    while (slots_[slot] != vacant && std::bit_cast<std::uint32_t>(colors_[slots_[slot] - 1]) != wanted) {
      slot = (slot + 1) % slot_count;
    }
    return slot;
  }

  std::array<pixel32, capacity> colors_{};
  std::array<std::uint16_t, slot_count> slots_{};  ///< an index plus one
  int count_ = 0;
};

/// The smallest of 1, 4 and 8 bits that tells this many colours apart.
constexpr int index_bits_for(int colors) {
  if (colors > 16) return 8;
  return colors > 2 ? 4 : 1;
}

/// A pixel's colour with its alpha set aside.
template <class pixel_type>
constexpr pixel32 opaque_color(pixel_type pixel) {
  return to_pixel32(to_pixel24(pixel));
}

/// The entry that equals a colour exactly; 0 when none does.
[[nodiscard]] inline std::uint8_t findpaletteindex(const color_table& palette, pixel32 color) {
  return palette.find(color).value_or(0);
}

}  // namespace orvin
