#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/tracking.h"
#include "imaging/owner_mask.h"
#include "platform/geometry.h"

namespace orvin {

enum class mask_corners { square, rounded };

/// One byte for each pixel of the surface, naming the topmost window there; 0 where there is none.
class tmask8 {
public:
  /// Each side is at least 1. What the bytes hold afterwards is undefined.
  void setsize(extent size);
  void fill(std::uint8_t value);

  /// Gives `value` to the pixels of `area` that nobody has claimed. Windows therefore claim from the top down, and the
  /// corners of a rounded one go to the window beneath.
  void claim(const rect& area, std::uint8_t value, mask_corners corners);

  [[nodiscard]] extent size() const { return size_; }
  [[nodiscard]] std::size_t stride() const { return stride_; }

  /// The test that lets only the pixels of this owner through.
  [[nodiscard]] owner_mask view(int owner) const { return {bytes_.data(), size_, stride_, owner}; }

private:
  static constexpr std::size_t block = 12;

  extent size_ = {1, 1};
  std::size_t stride_ = block;
  std::vector<std::uint8_t> bytes_ = std::vector<std::uint8_t>(block);
  [[no_unique_address]] instance_counter<object_kind::mask8> counter_;
};

}  // namespace orvin
