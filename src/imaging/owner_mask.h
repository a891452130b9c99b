// How drawing is kept to the pixels that one window owns.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/geometry.h"

namespace orvin {

/// A view of the window system's owner mask (one byte a pixel, naming the topmost window there) together with the
/// owner that is drawing. It borrows the bytes. The default view lets everything through.
class owner_mask {
public:
  /// The owner value that switches the test off.
  static constexpr int any_owner = -1;

  /// The test for one row.
  class row_test {
  public:
    constexpr row_test() = default;
    constexpr row_test(const std::uint8_t* owners, int owner) : owners_(owners), owner_(owner) {}

    /// Whether column `x`, which must lie inside the mask, may be drawn.
    [[nodiscard]] constexpr bool allows(int x) const { return owners_ == nullptr || owners_[x] == owner_; }

  private:
    const std::uint8_t* owners_ = nullptr;
    int owner_ = any_owner;
  };

  constexpr owner_mask() = default;

  /// `stride` is the number of bytes from one row to the next. A negative `owner` switches the test off.
  constexpr owner_mask(const std::uint8_t* owners, extent size, std::size_t stride, int owner)
      : owners_(owner < 0 ? nullptr : owners), size_(size), stride_(stride), owner_(owner) {}

  /// Whether any pixel can be refused. Loops take their fast way when not.
  [[nodiscard]] constexpr bool active() const { return owners_ != nullptr; }

  /// The view to use on a target of this size: a mask that is narrower or lower than the target is ignored.
  [[nodiscard]] constexpr owner_mask covering(extent target) const {
    return size_.width >= target.width && size_.height >= target.height ? *this : owner_mask();
  }

  /// The test for row `y`, which must lie inside the mask.
  [[nodiscard]] constexpr row_test row(int y) const {
    return active() ? row_test(owners_ + static_cast<std::size_t>(y) * stride_, owner_) : row_test();
  }

  [[nodiscard]] constexpr bool allows(int x, int y) const { return row(y).allows(x); }

private:
  const std::uint8_t* owners_ = nullptr;
  extent size_{};
  std::size_t stride_ = 0;
  int owner_ = any_owner;
};

}  // namespace orvin
