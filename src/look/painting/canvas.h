#pragma once

#include "imaging/image.h"
#include "imaging/owner_mask.h"
#include "platform/geometry.h"

namespace orvin {

/// Where painting goes: an image, and the part of it that the window being painted owns. It borrows both.
/// Only images of 24 and 32 bits a pixel are painted on; a mask smaller than the image is ignored.
class canvas {
public:
  canvas(raster& image, const owner_mask& owners = {}) : image_(&image), owners_(owners.covering(image.size())) {}

  raster& image() const { return *image_; }
  const owner_mask& owners() const { return owners_; }

  /// Every pixel that can be painted: empty for an image of another depth.
  rect bounds() const { return image_->bits() == 24 || image_->bits() == 32 ? imagerect(*image_) : rect{}; }

  /// Calls `work` with the `pixel_view` of the image's depth.
  template <typename Work>
  void with_rows(Work&& work) const {
    if (image_->bits() == 32) work(image_->pixels<pixel32>());
    if (image_->bits() == 24) work(image_->pixels<pixel24>());
  }

private:
  raster* image_;
  owner_mask owners_;
};

}  // namespace orvin
