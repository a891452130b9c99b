/*
 * Decodes PNG, GIF and JPEG and encodes PNG through libpng, giflib and libjpeg. The PNG and GIF
 * decoders pull their bytes from a byte_reader by way of one shared helper, while libjpeg reads
 * straight from the caller's memory. Decoded colours are put into blue, green, red, alpha order,
 * with full alpha where the format gives none. GIF frames come out one by one, not laid over each
 * other.
 */
#include "support/checks/judges.h"

#include <gif_lib.h>
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <stdexcept>

// This needs FILE from above.
#include <jpeglib.h>

namespace orvin {
namespace {

// The result may be less than `count` near the end of the file: the PNG callback turns that into
// an error, and giflib is handed the short count.
std::size_t read_into(void* reader, std::uint8_t* target, std::size_t count) {
  const byte_view bytes = static_cast<byte_reader*>(reader)->take(count);
  std::ranges::copy(bytes, target);
  return bytes.size();
}

/// An error jumps back to here, so this function owns nothing.
bool read_png_rows(png_structp png, png_infop info, tbasicimage& image) {
  // The first call returns 0; an error later brings control back here with 1, also one raised by
  // the read callback when the file is cut off.
  if (setjmp(png_jmpbuf(png)) != 0) return false;
  png_read_info(png, info);
  // These five steps bring rows of whatever colour type to four bytes a pixel: palettes and low
  // depths are expanded, 16 bits cut to 8, grey tripled, red and blue swapped, and alpha added
  // where there is none.
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_bgr(png);
  png_set_filler(png, alpha_opaque, PNG_FILLER_AFTER);
  // An interlaced file takes 7 passes, others 1. Later passes add pixels to rows that earlier ones
  // began, so the loop hands over the same rows again.
  const int passes = png_set_interlace_handling(png);
  if (!image.setformat(32, png_get_image_width(png, info), png_get_image_height(png, info))) return false;
  for (int pass = 0; pass < passes; ++pass) {
    for (int y = 0; y < image.height(); ++y) png_read_row(png, image.row_bytes(y).data(), nullptr);
  }
  png_read_end(png, nullptr);
  return true;
}

giflib_frame frame_of(GifFileType& gif, int number) {
  const SavedImage& saved = gif.SavedImages[number];
  const GifImageDesc& area = saved.ImageDesc;
  GraphicsControlBlock control{};
  DGifSavedExtensionToGCB(&gif, number, &control);

  // An index is one byte, so 256 entries keep the lookup in range when the file's table is
  // shorter. A frame's own table goes before the shared one.
  std::vector<pixel32> colors(256, pixel32{.alpha = alpha_opaque});
  if (const ColorMapObject* const table = area.ColorMap != nullptr ? area.ColorMap : gif.SColorMap) {
    std::transform(table->Colors, table->Colors + table->ColorCount, colors.begin(), [](GifColorType color) {
      return pixel32{color.Blue, color.Green, color.Red, alpha_opaque};
    });
  }
  if (control.TransparentColor != NO_TRANSPARENT_COLOR) colors[control.TransparentColor].alpha = alpha_transparent;

  giflib_frame frame{{area.Left, area.Top}, imagenew32(area.Width, area.Height), control.DelayTime};
  const std::span<pixel32> pixels = frame.pixels.pixels<pixel32>().all();
  std::transform(saved.RasterBits, saved.RasterBits + pixels.size(), pixels.begin(),
                 [table = colors.data()](GifByteType index) { return table[index]; });
  return frame;
}

}  // namespace

std::optional<tbasicimage> libpng_read(byte_view file) {
  const auto fail = [](png_structp png, png_const_charp) { png_longjmp(png, 1); };
  const auto ignore = [](png_structp, png_const_charp) {};
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, fail, ignore);
  png_infop info = png_create_info_struct(png);
  byte_reader reader(file);
  png_set_read_fn(png, &reader, [](png_structp source, png_bytep target, std::size_t count) {
    if (read_into(png_get_io_ptr(source), target, count) < count) png_error(source, "cut off");
  });

  tbasicimage image;
  const bool read = read_png_rows(png, info, image);
  // Reached after success and failure alike, because the jump ends in `read_png_rows`.
  png_destroy_read_struct(&png, &info, nullptr);
  if (!read) return std::nullopt;
  return image;
}

tstr8 libpng_write(const raster& image) {
  png_image png{.version = PNG_IMAGE_VERSION};
  png.width = image.width();
  png.height = image.height();
  png.format = image.bits() == 8 ? PNG_FORMAT_GRAY : image.bits() == 24 ? PNG_FORMAT_BGR : PNG_FORMAT_BGRA;

  // An upper bound for the buffer; the writer then sets `size` to the real length, to which the
  // string is cut.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
  tstr8 file(static_cast<int>(size));
  if (png_image_write_to_memory(&png, file.data(), &size, 0, image.bytes().data(), 0, nullptr) == 0) {
    throw std::runtime_error(png.message);
  }
  file.setlength(static_cast<int>(size));
  return file;
}

std::optional<giflib_animation> giflib_read(byte_view file) {
  byte_reader reader(file);
  const auto read = [](GifFileType* source, GifByteType* target, int count) {
    return static_cast<int>(read_into(source->UserData, target, count));
  };
  const auto close = [](GifFileType* gif) { DGifCloseFile(gif, nullptr); };
  const std::unique_ptr<GifFileType, decltype(close)> gif(DGifOpen(&reader, read, nullptr), close);
  if (!gif || DGifSlurp(gif.get()) != GIF_OK) return std::nullopt;

  giflib_animation animation{.screen = {gif->SWidth, gif->SHeight}};
  for (int number = 0; number < gif->ImageCount; ++number) animation.frames.push_back(frame_of(*gif, number));
  return animation;
}

tbasicimage libjpeg_read(byte_view file) {
  jpeg_error_mgr errors{};
  jpeg_decompress_struct codec{.err = jpeg_std_error(&errors)};
  errors.emit_message = [](j_common_ptr, int) {};
  jpeg_create_decompress(&codec);
  jpeg_mem_src(&codec, file.data(), file.size());
  jpeg_read_header(&codec, TRUE);
  // Set after the header, which chooses a default, and before decompression starts, which fixes
  // it.
  codec.out_color_space = JCS_RGB;
  jpeg_start_decompress(&codec);

  constexpr std::size_t samples_per_pixel = 3;  // red, green, blue
  tbasicimage image = imagenew32(static_cast<int>(codec.output_width), static_cast<int>(codec.output_height));
  std::vector<JSAMPLE> samples(samples_per_pixel * image.width());
  for (int y = 0; y < image.height(); ++y) {
    JSAMPROW rgb = samples.data();
    jpeg_read_scanlines(&codec, &rgb, 1);
    for (pixel32& pixel : image.row<pixel32>(y)) {
      pixel = {rgb[2], rgb[1], rgb[0], alpha_opaque};
      rgb += samples_per_pixel;
    }
  }
  jpeg_destroy_decompress(&codec);
  return image;
}

}  // namespace orvin
