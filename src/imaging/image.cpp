/*
 * Manages the pixel storage behind the image classes. Format changes go through `setformat`, which
 * asks the concrete class whether it may change and which depth it supports, and then `allocate`,
 * which swaps in a zeroed block. Copying allocates directly, while moving and `adopt` hand over
 * the block itself. The constructors turn a failed allocation into an exception; the other format
 * calls return false.
 */
#include "imaging/image.h"

#include <algorithm>
#include <new>
#include <utility>

#include "imaging/alpha.h"
#include "imaging/copy.h"

namespace orvin {
namespace {

std::size_t stride_of(int bits, int width) {
  // 15-bit pixels occupy 16 bits, and adding 7 rounds up to whole bytes: 10 pixels of 1 bit take
  // 17 / 8 = 2 bytes.
  const std::size_t stored_bits = bits == 15 ? 16 : static_cast<std::size_t>(bits);
  return (stored_bits * static_cast<std::size_t>(width) + 7) / 8;
}

}  // namespace

raster::raster(const raster& other) {
  *this = other;
}

raster::raster(raster&& other) noexcept {
  *this = std::move(other);
}

raster& raster::operator=(const raster& other) {
  if (this == &other) return *this;
  if (!allocate(other.bits_, other.width_, other.height_)) throw std::bad_alloc();
  std::copy(other.bytes().begin(), other.bytes().end(), bytes().begin());
  info_ = other.info_;
  return *this;
}

raster& raster::operator=(raster&& other) noexcept {
  if (this == &other) return *this;
  bytes_ = std::move(other.bytes_);
  // Zeroing the stride and sides keeps the emptied image from describing pixels it no longer owns.
  stride_ = std::exchange(other.stride_, 0);
  bits_ = other.bits_;
  width_ = std::exchange(other.width_, 0);
  height_ = std::exchange(other.height_, 0);
  info_ = std::move(other.info_);
  return *this;
}

bool raster::allocate(int bits, int width, int height) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  if (!within_pixel_limit(width, height)) return false;

  const std::size_t stride = stride_of(bits, width);
  memory_block block;
  // The product fits an int: the pixel limit of 2^27 at 4 bytes each is 2^29. The members change
  // only after this succeeds, so a failure keeps the old pixels.
  if (!block.memresizezero(static_cast<int>(stride) * height)) return false;

  bytes_ = std::move(block);
  stride_ = stride;
  bits_ = bits;
  width_ = width;
  height_ = height;
  return true;
}

bool raster::setformat(int bits, int width, int height) {
  if (!canchange()) return false;
  bits = usable_bits(bits);
  // Applies the same minimum of 1 as `allocate`, so asking for 0 x 0 on a 1 x 1 image keeps its
  // pixels.
  if (bits == bits_ && std::max(width, 1) == width_ && std::max(height, 1) == height_) return true;
  return allocate(bits, width, height);
}

bool raster::adopt(raster&& other) {
  // `other` must be changeable too, since the move takes away the pixels that a lock on it
  // protects.
  if (!canchange() || !other.canchange() || usable_bits(other.bits_) != other.bits_) return false;
  *this = std::move(other);
  return true;
}

tbasicimage::tbasicimage(int bits, int width, int height) {
  if (!setformat(bits, width, height)) throw std::bad_alloc();
}

int tbasicimage::usable_bits(int bits) const {
  return bits == 8 || bits == 16 || bits == 32 ? bits : 24;
}

tbmp::tbmp(int bits, int width, int height) {
  if (!setformat(bits, width, height)) throw std::bad_alloc();
}

int tbmp::usable_bits(int bits) const {
  return bits == 1 || bits == 15 || bits == 16 || bits == 24 ? bits : 32;
}

bool tbmp::assign(const raster& source) {
  if (!rasterinfo(source) || !setformat(source.bits(), source.width(), source.height())) return false;
  copyarea(*this, imagerect(*this), source, imagerect(source));
  make_opaque_if_blank(*this);
  return true;
}

bool bmpensuresize(raster& image, int width, int height) {
  constexpr int spare = 100;
  if (width <= 0 || height <= 0 || (image.width() >= width && image.height() >= height)) return true;
  // The limit is checked before the spare is added, which keeps the sums within an int. An image
  // of 300 x 200 asked for 310 x 150 becomes 410 x 250, with its pixels zeroed.
  return within_pixel_limit(width, height) && image.resize(width + spare, height + spare);
}

}  // namespace orvin
