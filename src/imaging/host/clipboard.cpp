/*
 * Moves pictures between images and the system clipboard. Pasting turns the host's bitmap into a
 * 32-bit image and scales it into a new image of the target's depth, which the target then adopts.
 * Copying draws the image onto a 32-bit bitmap, gives that its alpha and hands it to the host.
 * Failed allocations are caught here and reported as false.
 */
#include "imaging/host/clipboard.h"

#include <new>

#include "imaging/alpha.h"
#include "imaging/compose.h"
#include "imaging/copy.h"
#include "imaging/fill.h"
#include "imaging/fit.h"
#include "imaging/host_pixels.h"
#include "platform/display/clipboard.h"

namespace orvin {
namespace {

extent fitted_size(extent size, extent fit, extent present) {
  // A box with both sides set can only shrink the picture, whereas a single side also enlarges it:
  // 50 x 20 with a width of 100 becomes 100 x 40.
  if (fit.width > 0 && fit.height > 0) return fitinbox(fit, size);
  if (fit.width > 0) return {fit.width, scaled_side(size.height, size.width, fit.width)};
  if (fit.height > 0) return {scaled_side(size.width, size.height, fit.height), fit.height};
  return present;
}

}  // namespace

bool cliphasimage() {
  return platform::clipboard_has_picture();
}

bool clippasteimage(raster& target) {
  try {
    auto bitmap = platform::clipboard_picture();
    if (!bitmap) return false;
    tbasicimage picture = image_from_host(*bitmap);
    // Frees the host's bitmap before the scaling step allocates yet another image.
    bitmap.reset();
    make_opaque_if_blank(picture);
    return clippasteimageex(target, picture);
  } catch (const std::bad_alloc&) {
    return false;
  }
}

bool clippasteimageex(raster& target, const raster& source, std::optional<extent> fit) {
  if (!rasterinfo(target)) return false;
  try {
    const extent size = fit ? fitted_size(source.size(), *fit, target.size()) : source.size();
    tbasicimage pasted = imagenew(target.bits(), size.width, size.height);
    copyanimationinfo(pasted, source);
    // The target is touched last, by `adopt`, so a failed copy leaves it whole.
    return copyarea(pasted, imagerect(pasted), source, imagerect(source)) && target.adopt(std::move(pasted));
  } catch (const std::bad_alloc&) {
    return false;
  }
}

bool clipcopyimage(const raster& image, const clip_copy_options& options) {
  if (!rasterinfo(image)) return false;
  feather_options feather = options.feather;
  // Resolved against the source image, because the feather step below is given the new bitmap
  // instead.
  feather.key = keycolorfromcode(image, feather.key);

  try {
    tbmp bitmap = bmpnew32(options.size.width >= 1 ? options.size.width : image.width(),
                           options.size.height >= 1 ? options.size.height : image.height());
    // Key pixels are left out of the drawing, so that the effects cannot turn them into another colour.
    imagefill(bitmap, feather.key);
    // The order matters: the feather reads the drawn pixels and writes its mask into their alpha,
    // and the clipboard is set only once both steps have succeeded.
    return composearea(bitmap, fixed_box::of(imagerect(bitmap)).reflected(options.turn), image, imagerect(image),
                       {.keying = key_mode::skip, .key = feather.key, .effects = options.effects}) &&
           makefeathermaskborder(bitmap, bitmap, feather) && platform::set_clipboard_picture(host_view(bitmap));
  } catch (const std::bad_alloc&) {
    return false;
  }
}

}  // namespace orvin
