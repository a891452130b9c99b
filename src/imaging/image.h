// Pictures in memory: `raster` is what routines take, `tbasicimage` and `tbmp` are what owners hold.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <type_traits>

#include "core/tracking.h"
#include "imaging/pixel.h"
#include "platform/geometry.h"

namespace orvin {

/// No image holds more pixels than this; a whole animation strip counts as one image.
inline constexpr std::int64_t max_image_pixels = std::int64_t{1} << 27;

/// Whether an image of this size may exist. Safe for any two values.
constexpr bool within_pixel_limit(std::int64_t width, std::int64_t height) {
  return width >= 1 && height >= 1 && width <= max_image_pixels / height;
}

/// The value of the option byte that asks the GIF and icon codecs to keep transparency as alpha; 0 asks for none.
inline constexpr std::uint8_t alpha_option = 1;

/// Where a picture came from, and how its cells (frames standing side by side in one strip) are laid out.
struct tanimationinformation {
  std::string formatname;    ///< "BMP", "PNG", "ICO" and so on, as the reader set it
  std::string settingstext;  ///< the converter's settings that a PNG carried
  bool transparent = false;  ///< the colour of the first pixel stands for transparency
  bool teaflag = false;      ///< a TEA picture's second flag: it takes the system colours
  int delay = 0;             ///< milliseconds for which each cell shows
  int cells = 1;
  int currentcell = 0;  ///< the cell that a control is showing
  int sourcebits = 24;
  int hotspotx = 0;
  int hotspoty = 0;
  bool hasalpha = false;  ///< the source had an alpha channel
  int framewidth = 0;
  int frameheight = 0;
  std::uint8_t option = 0;  ///< `alpha_option` or 0; readers take any other value as the first, the GIF writer fails

  void reset() { *this = {}; }

  friend bool operator==(const tanimationinformation&, const tanimationinformation&) = default;
};

/// The rows of an image as one pixel type, which may be const. Valid until the image changes its format.
template <class pixel_type>
class pixel_view {
public:
  using pixel = std::remove_const_t<pixel_type>;

  constexpr pixel_view(pixel_type* first, int width, int height) : first_(first), width_(width), height_(height) {}

  [[nodiscard]] constexpr int width() const { return width_; }
  [[nodiscard]] constexpr int height() const { return height_; }

  [[nodiscard]] constexpr std::span<pixel_type> row(int y) const {
    assert(y >= 0 && y < height_);
    return {first_ + static_cast<std::ptrdiff_t>(y) * width_, static_cast<std::size_t>(width_)};
  }

  [[nodiscard]] constexpr pixel_type& at(int x, int y) const {
    assert(x >= 0 && x < width_ && y >= 0 && y < height_);
    return first_[static_cast<std::ptrdiff_t>(y) * width_ + x];
  }

  /// Every pixel, row after row.
  [[nodiscard]] constexpr std::span<pixel_type> all() const {
    return {first_, static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)};
  }

private:
  pixel_type* first_;
  int width_;
  int height_;
};

/// At least 1 x 1 pixels, in rows that run from the top down and follow each other without padding.
class raster {
public:
  virtual ~raster() = default;

  [[nodiscard]] int bits() const { return bits_; }
  [[nodiscard]] int width() const { return width_; }
  [[nodiscard]] int height() const { return height_; }
  [[nodiscard]] extent size() const { return {width_, height_}; }

  /// The bytes from one row to the next.
  [[nodiscard]] std::size_t stride() const { return stride_; }

  [[nodiscard]] tanimationinformation& info() { return info_; }
  [[nodiscard]] const tanimationinformation& info() const { return info_; }

  /// Sides below 1 become 1, and a depth that this kind of image lacks becomes its usual one. A new format starts with
  /// every byte zero; asking for the present one changes nothing. False, with the image as it was, above the pixel
  /// limit, without memory, or when the image cannot change just now.
  [[nodiscard]] bool setformat(int bits, int width, int height);
  [[nodiscard]] bool resize(int width, int height) { return setformat(bits_, width, height); }

  /// Takes the format, the pixels and the information of `other` without copying. False, with both as they were, when
  /// this image cannot change or lacks that depth.
  [[nodiscard]] bool adopt(raster&& other);

  /// Whether the format may change just now.
  [[nodiscard]] virtual bool canchange() const { return true; }

  /// All rows as bytes.
  [[nodiscard]] std::span<std::uint8_t> bytes() { return {bytes_.data(), static_cast<std::size_t>(bytes_.size())}; }
  [[nodiscard]] std::span<const std::uint8_t> bytes() const {
    return {bytes_.data(), static_cast<std::size_t>(bytes_.size())};
  }

  /// Row `y`, which must exist, as bytes.
  [[nodiscard]] std::span<std::uint8_t> row_bytes(int y) { return bytes().subspan(row_offset(y), stride_); }
  [[nodiscard]] std::span<const std::uint8_t> row_bytes(int y) const { return bytes().subspan(row_offset(y), stride_); }

  /// The pixels as `pixel_type`, which must be the type of this depth.
  template <class pixel_type>
  [[nodiscard]] pixel_view<pixel_type> pixels() {
    assert(stride_ == sizeof(pixel_type) * static_cast<std::size_t>(width_));
    return {reinterpret_cast<pixel_type*>(bytes_.data()), width_, height_};
  }
  template <class pixel_type>
  [[nodiscard]] pixel_view<const pixel_type> pixels() const {
    assert(stride_ == sizeof(pixel_type) * static_cast<std::size_t>(width_));
    return {reinterpret_cast<const pixel_type*>(bytes_.data()), width_, height_};
  }

  /// Row `y`, which must exist, as `pixel_type`, which must be the type of this depth.
  template <class pixel_type>
  [[nodiscard]] std::span<pixel_type> row(int y) {
    return pixels<pixel_type>().row(y);
  }
  template <class pixel_type>
  [[nodiscard]] std::span<const pixel_type> row(int y) const {
    return pixels<pixel_type>().row(y);
  }

protected:
  raster() = default;
  raster(const raster& other);
  raster& operator=(const raster& other);

  /// What is left behind has no pixels until it is assigned or given a format.
  raster(raster&& other) noexcept;
  raster& operator=(raster&& other) noexcept;

  /// The depth that this kind of image uses when asked for `bits`.
  [[nodiscard]] virtual int usable_bits(int bits) const = 0;

  /// Replaces the pixels by zeroed ones of a usable depth.
  [[nodiscard]] bool allocate(int bits, int width, int height);

private:
  [[nodiscard]] std::size_t row_offset(int y) const {
    assert(y >= 0 && y < height_);
    return stride_ * static_cast<std::size_t>(y);
  }

  memory_block bytes_;
  std::size_t stride_ = 0;
  int bits_ = 0;
  int width_ = 0;
  int height_ = 0;
  tanimationinformation info_;
};

/// A picture or mask of 8, 16, 24 or 32 bits a pixel; any other depth becomes 24. A value: it copies and moves.
class tbasicimage final : public raster {
public:
  /// One 8-bit pixel.
  tbasicimage() : tbasicimage(8, 1, 1) {}

  /// Every byte is zero. Throws std::bad_alloc above the pixel limit or without memory.
  tbasicimage(int bits, int width, int height);

  /// A copy of the pixels and the information of an image of 8 bits or more.
  explicit tbasicimage(const raster& other) : raster(other) {}

private:
  [[nodiscard]] int usable_bits(int bits) const override;

  [[no_unique_address]] instance_counter<object_kind::image> counter_;
};

/// A bitmap that is painted on and handed to the host: 1, 15, 16, 24 or 32 bits a pixel; any other depth becomes 32.
/// While it is locked its format cannot change, so views of its pixels stay valid whatever is called meanwhile.
class tbmp final : public raster {
public:
  /// Keeps a bitmap locked while it lives. Locks nest.
  class [[nodiscard]] lock_guard {
  public:
    explicit lock_guard(tbmp& bitmap) : bitmap_(bitmap) { ++bitmap_.lockcount_; }
    ~lock_guard() { --bitmap_.lockcount_; }
    lock_guard(const lock_guard&) = delete;
    lock_guard& operator=(const lock_guard&) = delete;

  private:
    tbmp& bitmap_;
  };

  /// One 32-bit pixel.
  tbmp() : tbmp(32, 1, 1) {}

  /// Every byte is zero. Throws std::bad_alloc above the pixel limit or without memory.
  tbmp(int bits, int width, int height);

  // A lock belongs to one object, so a bitmap stays where it was made. `assign` copies its content.
  tbmp(const tbmp&) = delete;
  tbmp& operator=(const tbmp&) = delete;

  [[nodiscard]] bool setbits(int bits) { return setformat(bits, width(), height()); }
  [[nodiscard]] bool setwidth(int width) { return resize(width, height()); }
  [[nodiscard]] bool setheight(int height) { return resize(width(), height); }

  /// Takes the size and the pixels of an image of 8, 24 or 32 bits. One of 32 bits whose alpha is zero throughout never
  /// had any, and becomes opaque. False while locked.
  [[nodiscard]] bool assign(const raster& source);

  lock_guard lock() { return lock_guard(*this); }
  [[nodiscard]] bool islocked() const { return lockcount_ > 0; }
  [[nodiscard]] bool canchange() const override { return !islocked(); }

private:
  [[nodiscard]] int usable_bits(int bits) const override;

  int lockcount_ = 0;
  [[no_unique_address]] instance_counter<object_kind::bmp> counter_;
};

/// New images with every byte zero and each side at least 1. They throw std::bad_alloc as the constructors do.
[[nodiscard]] inline tbasicimage imagenew(int bits, int width, int height) {
  return {bits, width, height};
}
[[nodiscard]] inline tbasicimage imagenew8(int width, int height) {
  return {8, width, height};
}
[[nodiscard]] inline tbasicimage imagenew24(int width, int height) {
  return {24, width, height};
}
[[nodiscard]] inline tbasicimage imagenew32(int width, int height) {
  return {32, width, height};
}
[[nodiscard]] inline tbmp bmpnew(int bits, int width, int height) {
  return {bits, width, height};
}
[[nodiscard]] inline tbmp bmpnew24(int width, int height) {
  return {24, width, height};
}
[[nodiscard]] inline tbmp bmpnew32(int width, int height) {
  return {32, width, height};
}

/// The whole image.
[[nodiscard]] inline rect imagerect(const raster& image) {
  return {0, 0, image.width() - 1, image.height() - 1};
}

/// Whether the image has 8, 24 or 32 bits a pixel: the depths that are drawn, converted and encoded.
[[nodiscard]] inline bool rasterinfo(const raster& image) {
  return image.bits() == 8 || image.bits() == 24 || image.bits() == 32;
}

/// Makes an image at least this large. One that is short on either side gets 100 pixels to spare on both, so that it
/// need not grow at every step of a drag.
[[nodiscard]] bool bmpensuresize(raster& image, int width, int height);

inline void copyanimationinfo(raster& target, const raster& source) {
  target.info() = source.info();
}

/// Calls `work` with the `pixel_view` that fits the image's depth, so that a loop is written once and chooses its
/// format once. False, without a call, for depths other than 8, 24 and 32.
///
///     with_pixels(image, [&](auto pixels) {
///       for (auto& pixel : pixels.row(y)) store_pixel(pixel, recolor(to_pixel32(pixel)));
///     });
template <class raster_type, class function>
bool with_pixels(raster_type& image, function&& work) {
  switch (image.bits()) {
    case 8: work(image.template pixels<pixel8>()); return true;
    case 24: work(image.template pixels<pixel24>()); return true;
    case 32: work(image.template pixels<pixel32>()); return true;
    default: return false;
  }
}

/// The same for two images at once.
template <class first_raster, class second_raster, class function>
bool with_pixels(first_raster& first, second_raster& second, function&& work) {
  return rasterinfo(second) && with_pixels(first, [&](auto first_pixels) {
           with_pixels(second, [&](auto second_pixels) { work(first_pixels, second_pixels); });
         });
}

}  // namespace orvin
