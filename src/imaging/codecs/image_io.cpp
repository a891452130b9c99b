/*
 * Turns encoded bytes into a picture and a picture into encoded bytes. Reading goes by content:
 * the bytes are sniffed, replaced by the sniffer's decoded copy if there is one, and handed to the
 * reader for the format found. Writing goes by name: the name is reduced to an upper-case format
 * and looked up in a table, whose entry translates the shared options for its encoder. Both
 * directions run under `guard_memory`.
 */
#include "imaging/codecs/image_io.h"

#include <algorithm>
#include <array>
#include <optional>

#include "core/files/files.h"
#include "core/files/paths.h"
#include "core/files/sniffer.h"
#include "core/text/text.h"
#include "imaging/access.h"
#include "imaging/codecs/bmp/bmp.h"
#include "imaging/codecs/common/color_table.h"
#include "imaging/codecs/gif/gif.h"
#include "imaging/codecs/icon/ani.h"
#include "imaging/codecs/icon/ico.h"
#include "imaging/codecs/jpeg/jpeg.h"
#include "imaging/codecs/png/png.h"
#include "imaging/codecs/tea/tea.h"
#include "imaging/copy.h"
#include "imaging/feather.h"

namespace orvin {
namespace {

status decode_as(file_format format, raster& image, byte_view bytes) {
  const transparency_as mode = image.info().option != 0 ? transparency_as::alpha : transparency_as::white;
  switch (format) {
    case file_format::bmp: return bmpread(image, bytes);
    case file_format::gif: return gifread(image, bytes, mode);
    case file_format::ico: return icoread(image, bytes, mode);
    case file_format::ani: return aniread(image, bytes, mode);
    case file_format::png: return pngread(image, bytes);
    case file_format::jpg: return jpegread(image, bytes);
    case file_format::tea: return teatoimage(bytes, image);
    default: return error::unknown_format;
  }
}

// A key given by the caller wins over the image's `transparent` mark. With neither, the result
// stays `nocolor`.
colorvalue key_to_write(const raster& image, const image_write_options& options) {
  return options.key == nocolor && image.info().transparent ? imagepixel(image, {0, 0}) : options.key;
}

result<tstr8> write_as_bmp(const raster& image, const image_write_options& options) {
  // The mask is made on a 32-bit copy, which serves as both source and target, so the caller's
  // image keeps its pixels.
  tbasicimage masked = image_at_depth(image, 32);
  const feather_options feather{
      .key = key_to_write(image, options), .width = options.feather, .border = options.border};
  if (!makefeathermaskborder(masked, masked, feather)) return error::task_failed;
  return bmpwrite(masked);
}

result<tstr8> write_as_gif(const raster& image, const image_write_options& options) {
  if (image.info().option > alpha_option) return error::task_failed;
  return gifwrite(image, {.key = options.key, .use_alpha = image.info().option == alpha_option});
}

/// A poorer picture needs less memory, so a failure is tried again at ever lower qualities.
result<tstr8> write_jpeg_within(const raster& image, int best_quality, int poorest_quality) {
  constexpr int quality_step = 5;
  // From 12 with a bound of 5 the tries are 12 and 7, because 2 would be too low. A start already
  // below the bound still gets one try, and the failure of the last try is what the caller sees.
  for (int quality = best_quality;; quality -= quality_step) {
    result<tstr8> file = jpegwrite(image, quality);
    if (file || quality - quality_step < poorest_quality) return file;
  }
}

constexpr int best_jpeg_quality = 100;

result<tstr8> write_as_jpg(const raster& image, const image_write_options& options) {
  constexpr int poorest_quality = 5;
  // Zero or less means the encoder's default quality, tried once without going lower.
  if (options.quality <= 0) return jpegwrite(image);
  return write_jpeg_within(image, std::min(options.quality, best_jpeg_quality), poorest_quality);
}

result<tstr8> write_as_best_jpeg(const raster& image, const image_write_options& /*options*/) {
  constexpr int poorest_quality = 15;
  return write_jpeg_within(image, best_jpeg_quality, poorest_quality);
}

// `feather` becomes the level and `quality` the colour reduction, so here a higher `quality` keeps
// fewer colours, unlike for a JPG.
result<tstr8> write_as_png(const raster& image, const image_write_options& options) {
  return pngwrite(image, {.key = key_to_write(image, options),
                          .level = options.feather,
                          .reduction = options.quality,
                          .border = options.border});
}

result<tstr8> write_as_tea(const raster& image, const image_write_options& /*options*/) {
  return teawrite(image, {.transparent = image.info().transparent, .syscolors = image.info().teaflag});
}

struct picture_writer {
  std::string_view format;
  result<tstr8> (*write)(const raster&, const image_write_options&);
};

// The count must match the rows: a larger one would add entries whose `write` is null.
constexpr std::array<picture_writer, 7> picture_writers{{
    {"BMP", write_as_bmp},
    {"GIF", write_as_gif},
    {"JIF", write_as_jpg},
    {"JPEG", write_as_best_jpeg},
    {"JPG", write_as_jpg},
    {"PNG", write_as_png},
    {"TEA", write_as_tea},
}};

/// Nothing when there are more than a palette holds.
template <class pixel_type>
std::optional<int> palette_size(pixel_view<pixel_type> pixels, const rect& area, bool with_alpha) {
  color_table colors;
  for (int y = area.top; y <= area.bottom; ++y) {
    for (const auto pixel : pixels.row(y).subspan(area.left, area.width())) {
      // Forcing pixels opaque makes those that differ only in alpha count once. The first colour
      // that finds no room ends the scan.
      if (!colors.intern(with_alpha ? to_pixel32(pixel) : opaque_color(pixel))) return std::nullopt;
    }
  }
  return colors.count();
}

}  // namespace

status imageread(raster& image, byte_view bytes) {
  return guard_memory([&]() -> status {
    const std::optional<sniffed_picture> picture = sniffpicture(bytes);
    if (!picture) return error::unknown_format;
    // The decoded copy belongs to `picture`, which must therefore live until the reader returns.
    return decode_as(picture->format, image, picture->decoded ? byte_view(*picture->decoded) : bytes);
  });
}

result<tstr8> read_picture_file(std::string_view filename) {
  constexpr int head_size = 4096;
  result<file_part> head = readfilepart(filename, 0, head_size);
  if (!head) return head.failure();
  // The head alone is enough here: `imageread` sniffs it again and reports an unknown format. For
  // a picture the head is dropped and the whole file is read from its start.
  if (!sniffpicture(head->bytes)) return std::move(head->bytes);
  return readfile(filename);
}

status imagereadfile(raster& image, std::string_view filename) {
  const result<tstr8> bytes = read_picture_file(filename);
  return bytes ? imageread(image, *bytes) : bytes.outcome();
}

// Both "photo.png" and "png" give "PNG".
std::string named_format(std::string_view name) {
  return uppertext(pathextordefault(name, name));
}

result<tstr8> imagewrite(const raster& image, std::string_view format, const image_write_options& options) {
  const auto writer = std::ranges::find(picture_writers, named_format(format), &picture_writer::format);
  // Tested before the image, so an unknown name gives `unsupported_format` whatever state the
  // image is in.
  if (writer == picture_writers.end()) return error::unsupported_format;
  if (!rasterinfo(image)) return error::task_failed;
  return guard_memory([&] { return writer->write(image, options); });
}

int suggestbits(const raster& image, const rect& area, bool with_alpha) {
  const rect inside = held_inside(image, area);
  std::optional<int> colors = 0;
  with_pixels(image, [&](auto pixels) { colors = palette_size(pixels, inside, with_alpha); });
  // 16 colours fit in 4 bits and 17 need 8. More colours than the table holds give 24, even when
  // alpha was counted.
  return colors ? index_bits_for(*colors) : 24;
}

}  // namespace orvin
