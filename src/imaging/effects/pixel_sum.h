#pragma once

#include <cstdint>

#include "imaging/pixel.h"

namespace orvin {

/// Averages up to 257 pixels. The four channels are summed side by side in one word.
class pixel_sum {
public:
  constexpr void add(pixel32 pixel) {
    lanes_ += std::uint64_t{pixel.blue} | std::uint64_t{pixel.green} << 16 | std::uint64_t{pixel.red} << 32 |
              std::uint64_t{pixel.alpha} << 48;
    ++count_;
  }

  /// Each channel rounded down. At least one pixel must have been added.
  [[nodiscard]] constexpr pixel32 average() const { return {lane(0), lane(1), lane(2), lane(3)}; }

private:
  [[nodiscard]] constexpr std::uint8_t lane(int index) const {
    return static_cast<std::uint8_t>(static_cast<std::uint16_t>(lanes_ >> (16 * index)) / count_);
  }

  std::uint64_t lanes_ = 0;
  std::uint32_t count_ = 0;
};

}  // namespace orvin
