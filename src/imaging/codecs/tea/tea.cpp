/*
 * Reads and writes the TEA format, whose pixels are runs of one colour that ignore row ends. Both
 * ways of reading start with the header parser, whose data offset tells the run reader where to
 * begin: decoding pours the runs into a blank picture, and the first-colour query takes just one.
 * Writing puts the header first and then cuts the pixels, seen as one long sequence, into runs.
 */
#include "imaging/codecs/tea/tea.h"

#include <algorithm>
#include <limits>
#include <string_view>

#include "imaging/codecs/common/decoded.h"

namespace orvin {
namespace {

constexpr std::string_view signature_v1 = "TEA1#";
constexpr std::string_view signature_v2 = "TEA2#";
// Must not exceed 255, since the count is written as a single byte.
constexpr int longest_written_run = 250;

// Multiplies in 64 bits and caps the result: a side of 1000000 at zoom 3000 gives 2147483647
// instead of overflowing.
int zoomed(int side, int zoom) {
  return static_cast<int>(std::min<std::int64_t>(std::int64_t{side} * zoom, std::numeric_limits<int>::max()));
}

result<tbasicimage> decode_tea(byte_view bytes) {
  const std::optional<tea_header> header = teaheader(bytes);
  if (!header) return error::task_failed;
  result<tbasicimage> picture = blank_picture(header->width, header->height);
  if (!picture) return picture;

  std::span<pixel32> unfilled = picture->pixels<pixel32>().all();
  for (tea_runs runs(bytes, *header); const auto run = runs.next();) {
    // The last run may claim more pixels than are left. Once the picture is full the count is 0,
    // so surplus runs do nothing.
    const std::size_t count = std::min<std::size_t>(run->count, unfilled.size());
    std::fill_n(unfilled.begin(), count, to_pixel32(run->color));
    // In a picture 3 pixels wide, a first run of 4 fills the top row and one pixel of the second.
    unfilled = unfilled.subspan(count);
  }

  picture->info().formatname = "TEA";
  picture->info().transparent = header->transparent;
  picture->info().teaflag = header->syscolors;
  return picture;
}

void write_header(tstr8& file, extent size, const tea_options& options) {
  if (options.version == 1) {
    file.addtext(signature_v1);
  } else {
    file.addtext(signature_v2);
    file.addbool(options.transparent);
    file.addbool(options.syscolors);
    file.addint32(0);  // reserved
    file.addint32(options.value1);
    file.addint32(options.value2);
  }
  file.addint32(size.width);
  file.addint32(size.height);
}

template <class pixel_type>
void write_runs(tstr8& file, std::span<const pixel_type> pixels) {
  while (!pixels.empty()) {
    const pixel24 color = to_pixel24(pixels.front());
    // A stretch of 600 equal pixels becomes runs of 250, 250 and 100. Colours are compared without
    // alpha, so pixels that differ only there share a run.
    const std::size_t most = std::min<std::size_t>(pixels.size(), longest_written_run);
    std::size_t count = 1;
    while (count < most && to_pixel24(pixels[count]) == color) ++count;
    file.addbytes({color.red, color.green, color.blue, static_cast<std::uint8_t>(count)});
    pixels = pixels.subspan(count);
  }
}

}  // namespace

std::optional<tea_header> teaheader(byte_view bytes, int zoom) {
  byte_reader file(bytes);
  tea_header header;
  if (file.accept(signature_v2)) {
    header.transparent = file.u8() != 0;
    header.syscolors = file.u8() != 0;
    file.skip(sizeof(std::int32_t));  // reserved
    header.value1 = file.i32le();
    header.value2 = file.i32le();
  } else if (file.accept(signature_v1)) {
    header.version = 1;
  } else {
    return std::nullopt;
  }

  const int width = file.i32le();
  const int height = file.i32le();
  // A version 2 file that ends right after its header is refused, while version 1 passes without
  // runs and decodes to a blank picture.
  if (width < 1 || height < 1 || (header.version == 2 && file.at_end())) return std::nullopt;
  header.width = zoomed(width, zoom);
  header.height = zoomed(height, zoom);
  // Counted in bytes of the file and therefore not zoomed.
  header.data_offset = file.position();
  return header;
}

status teatoimage(byte_view bytes, raster& image) {
  return decode_into(image, [&] { return decode_tea(bytes); });
}

colorvalue teafirstcolor(byte_view bytes) {
  const std::optional<tea_header> header = teaheader(bytes);
  if (!header) return nocolor;
  const std::optional<tea_run> first = tea_runs(bytes, *header).next();
  return first && first->count > 0 ? color_from_pixel(first->color) : nocolor;
}

result<tstr8> teawrite(const raster& image, const tea_options& options) {
  return guard_memory([&]() -> result<tstr8> {
    tstr8 file;
    write_header(file, image.size(), options);
    // The header is already in `file` when the pixels turn out to be inaccessible, but then the
    // buffer is dropped and only the error is returned.
    if (!with_pixels(image, [&](auto pixels) { write_runs(file, pixels.all()); })) return error::task_failed;
    return file;
  });
}

}  // namespace orvin
