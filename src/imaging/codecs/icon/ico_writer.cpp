/*
 * Encodes pictures as icon, cursor or animated cursor files. Each source is stretched to a square,
 * a depth is chosen if none was given, and `encode_square` puts a directory with one entry in
 * front of a bitmap or PNG. An animation runs that step for each frame, with one side and one
 * depth for them all, and hands the finished cursors to `ani_from_cursors`. A bitmap entry holds
 * its header, a palette at low depths, the colour rows and then the mask, which is the order the
 * reader relies on.
 */
#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "imaging/access.h"
#include "imaging/alpha.h"
#include "imaging/codecs/bmp/dib.h"
#include "imaging/codecs/common/color_table.h"
#include "imaging/codecs/common/palette.h"
#include "imaging/codecs/icon/ani.h"
#include "imaging/codecs/icon/ico.h"
#include "imaging/codecs/icon/ico_directory.h"
#include "imaging/codecs/image_io.h"
#include "imaging/codecs/png/png.h"
#include "imaging/copy.h"

namespace orvin {
namespace {

// Without a wish, a source of 100 by 50 has a mean of 75 and gets a side of 72.
int side_for(const raster& image, int wanted) {
  return iconsize(wanted > 0 ? wanted : (image.width() + image.height()) / 2);
}

tbasicimage stretched_square(const raster& image, int side) {
  tbasicimage square = imagenew32(side, side);
  copyarea(square, imagerect(square), image, imagerect(image));
  return square;
}

/// What a pixel shows in an entry without alpha. The screen shows through where the mask says so, inverted by the
/// pixel's colour: black leaves it be.
constexpr pixel32 shown_without_alpha(pixel32 pixel) {
  return pixel.alpha == alpha_transparent ? pixel32{} : pixel;
}

/// The depth for the colours of a square, alpha aside, with room for those that it shows without alpha.
int fitting_bits(const tbasicimage& square) {
  color_table own;
  color_table shown;
  for (const pixel32 pixel : square.pixels<pixel32>().all()) {
    if (!own.intern(opaque_color(pixel)) || !shown.intern(opaque_color(shown_without_alpha(pixel)))) return 24;
  }
  return std::max(index_bits_for(own.count()), index_bits_for(shown.count()));
}

point hotspot_of(const tbasicimage& square, point wanted) {
  const int side = square.width();
  // A wish counts only if neither coordinate is negative, and is held inside the square: 40
  // becomes 31 at a side of 32.
  if (wanted.x >= 0 && wanted.y >= 0) return {std::min(wanted.x, side - 1), std::min(wanted.y, side - 1)};

  const std::span<const pixel32> pixels = square.pixels<pixel32>().all();
  // The first pass passes over pixels with the alpha that stands for invisible, and the second
  // settles for them if nothing else is there. At a side of 32, index 70 is column 6 of row 2. A
  // fully transparent square gets the top left corner.
  for (const std::uint8_t floor : {ico_invisible_alpha, alpha_transparent}) {
    const auto found = std::ranges::find_if(pixels, [&](pixel32 pixel) { return pixel.alpha > floor; });
    const auto index = static_cast<int>(found - pixels.begin());
    if (found != pixels.end()) return {index % side, index / side};
  }
  return {};
}

/// Appends the rows from the bottom up; `store(row, x, pixel)` puts one pixel into a row of zeros.
template <class function>
void write_rows(tstr8& data, const tbasicimage& square, int bits, function&& store) {
  for (int y = square.height() - 1; y >= 0; --y) {
    // The row includes its padding to a multiple of 4 bytes, which stays zero because `store`
    // isn't called for it.
    std::vector<std::uint8_t> row(dib_stride(square.width(), bits));
    const std::span<const pixel32> pixels = square.row<pixel32>(y);
    for (std::size_t x = 0; x < pixels.size(); ++x) store(std::span(row), x, pixels[x]);
    data.add(row);
  }
}

void write_indexed_colors(tstr8& data, const tbasicimage& square, int bits) {
  const int entries = 1 << bits;
  const std::optional<alpha_statistics> alphas = alphastats(square);
  // Black gets a place of its own in the palette when there are transparent pixels. Otherwise they
  // could end up with the nearest other colour, and the screen behind them would be inverted by
  // it.
  const bool needs_black = alphas->transparent_seen || !alphas->opaque_seen;
  // The palette may recolour the picture to make it fit.
  tbasicimage shown = square;
  // Works on a copy, since `bitmap_entry` still needs the alpha of `square` for the mask.
  for (pixel32& pixel : shown.pixels<pixel32>().all()) pixel = shown_without_alpha(pixel);
  const color_table palette = collectpalette(shown, needs_black ? black_color : nocolor, entries);
  for (const pixel32 color : palette.colors()) data.addbytes({color.blue, color.green, color.red, 0});
  // Fills the palette up to its full size, as the rows are expected right behind it: at 4 bits
  // that is always 16 entries, or 64 bytes.
  for (int unused = palette.count(); unused < entries; ++unused) data.addint32(0);

  write_rows(data, shown, bits, [&](std::span<std::uint8_t> row, std::size_t x, pixel32 pixel) {
    pack_index(row, x, bits, findpaletteindex(palette, opaque_color(pixel)));
  });
}

void write_direct_colors(tstr8& data, const tbasicimage& square, int bits) {
  const std::size_t pixel_size = bits / 8;
  write_rows(data, square, bits, [&](std::span<std::uint8_t> row, std::size_t x, pixel32 pixel) {
    if (bits != 32) pixel = shown_without_alpha(pixel);
    // At 24 bits just the first three channels are copied. At 32 bits the alpha is raised to at
    // least 1, so that a fully transparent picture isn't taken by the reader for one without
    // alpha.
    const std::array channels{pixel.blue, pixel.green, pixel.red, std::max(pixel.alpha, ico_invisible_alpha)};
    std::copy_n(channels.begin(), pixel_size, row.subspan(x * pixel_size).begin());
  });
}

tstr8 bitmap_entry(const tbasicimage& square, int bits) {
  const int side = square.width();
  // Covers the colour rows and the mask rows, just as the doubled height does. At a side of 32 and
  // 4 bits that is (16 + 4) * 32 = 640 bytes.
  const auto rows_size = static_cast<std::uint32_t>((dib_stride(side, bits) + dib_stride(side, 1)) * side);
  const dib_header header{.width = side, .height = 2 * side, .bits = bits, .data_size = rows_size};

  tstr8 data;
  write_dib_header(data, header);
  if (header.indexed()) {
    write_indexed_colors(data, square, bits);
  } else {
    write_direct_colors(data, square, bits);
  }
  // Taken from the original square, not from the recoloured copy. Only an alpha of 0 sets the bit;
  // partly transparent pixels count as solid in the mask.
  write_rows(data, square, 1, [](std::span<std::uint8_t> row, std::size_t x, pixel32 pixel) {
    pack_index(row, x, 1, pixel.alpha == alpha_transparent ? 1 : 0);
  });
  return data;
}

void write_directory(encoded_icon& icon, ico_type type, int side, int entry_size) {
  tstr8& file = icon.bytes;
  file.addint16(0);
  file.addint16(type);
  file.addint16(1);

  // These are single bytes, in which 0 stands for 256 or more.
  const auto side_byte = static_cast<std::uint8_t>(side);
  const auto colors = static_cast<std::uint8_t>(icon.bits < 8 ? 1 << icon.bits : 0);
  file.addbytes({side_byte, side_byte, colors, 0});
  // These two fields depend on the type: a cursor keeps its hotspot in them, an icon its planes
  // and its depth.
  file.addint16(type == ico_cursor ? icon.hotspot.x : 0);
  file.addint16(type == ico_cursor ? icon.hotspot.y : icon.bits);
  file.addint32(entry_size);
  // The picture starts at 6 + 16 = 22, so the caller has to append it directly after the
  // directory.
  file.addint32(ico_header_size + ico_entry_size);
}

/// Encodes a square of the icon's side, at the depth that `options` gives: 32 for a PNG entry.
result<encoded_icon> encode_square(const tbasicimage& square, const icon_options& options) {
  encoded_icon icon{.bits = options.png ? 32 : options.bits, .hotspot = hotspot_of(square, options.hotspot)};
  // Refuses depths such as 16 that a caller may have asked for, before anything is written.
  if (!is_icon_depth(icon.bits)) return error::task_failed;

  const result<tstr8> entry = options.png ? pngwrite(square) : bitmap_entry(square, icon.bits);
  if (!entry) return entry.failure();
  write_directory(icon, options.cursor ? ico_cursor : ico_icon, square.width(), entry->length());
  icon.bytes.add(*entry);
  return icon;
}

result<encoded_icon> encode_icon(const raster& image, icon_options options) {
  const tbasicimage square = stretched_square(image, side_for(image, options.size));
  // A PNG entry is made only from a 32-bit source. For others the wish is dropped and a bitmap is
  // written, at the given depth or a fitting one.
  options.png = options.png && image.bits() == 32;
  // A stretch that drops colours does not lower the depth: all of the source's colours count.
  if (!options.png && options.bits <= 0) {
    options.bits = std::max(suggestbits(image, imagerect(image)), fitting_bits(square));
  }
  return encode_square(square, options);
}

// One depth has to serve all frames, as the animation's header states a single one. The first
// partly transparent pixel settles it at 32, which no other frame could exceed.
int bits_for_frames(std::span<const tbasicimage> squares) {
  int bits = 1;
  for (const tbasicimage& square : squares) {
    if (alphastats(square)->partial_seen) return 32;
    bits = std::max(bits, fitting_bits(square));
  }
  return bits;
}

result<encoded_icon> encode_animation(std::span<const tbasicimage> squares, icon_options cursor,
                                      const icon_file_options& options) {
  encoded_icon animation{.bits = cursor.bits, .hotspot = hotspot_of(squares.front(), cursor.hotspot)};
  // Fixes the hotspot found in the first frame for the rest. Without this, an automatic hotspot is
  // sought anew in each frame and may move with the picture.
  if (options.same_hotspot) cursor.hotspot = animation.hotspot;

  std::vector<tstr8> cursors;
  for (const tbasicimage& square : squares) {
    result<encoded_icon> frame = encode_square(square, cursor);
    if (!frame) return frame;
    cursors.push_back(std::move(frame->bytes));
  }
  animation.bytes = ani_from_cursors(cursors, cursor.bits, options.delay);
  return animation;
}

result<encoded_icon> encode_icon_file(const icon_frames& frames, std::string_view format, icon_file_options options) {
  const bool animated = format == "ANI";
  if (!animated && format != "CUR" && format != "ICO") return error::task_failed;

  std::vector<tbasicimage> squares;
  // A count below 1 is treated as one frame, so `squares` is never empty when its front is used
  // below. For "ICO" and "CUR" just frame 0 is asked for.
  for (int index = 0; index < (animated ? std::max(frames.count, 1) : 1); ++index) {
    const tbasicimage frame = frames.frame(index);
    if (!rasterinfo(frame)) return error::task_failed;
    // `options` is a copy that remembers what the first frame decided: from then on size and delay
    // are above 0, so later frames are stretched to the same side and their delays are ignored.
    options.size = side_for(frame, options.size);
    if (options.delay <= 0) options.delay = std::max(frame.info().delay, 1);
    squares.push_back(stretched_square(frame, options.size));
  }

  const icon_options icon{.cursor = format != "ICO",
                          .size = options.size,
                          .bits = options.bits > 0 ? std::min(options.bits, 32) : bits_for_frames(squares),
                          .hotspot = options.hotspot};
  return animated ? encode_animation(squares, icon, options) : encode_square(squares.front(), icon);
}

/// One cell of a strip as a picture of its own, with the strip's delay.
tbasicimage iconframe(const raster& strip, int cell) {
  const rect area = cellrect(strip, cell);
  tbasicimage frame = imagenew32(area.width(), area.height());
  copyarea(frame, imagerect(frame), strip, area);
  // The delay is carried over because `encode_icon_file` looks for it in the frame when the
  // options give none.
  frame.info().delay = strip.info().delay;
  return frame;
}

}  // namespace

result<encoded_icon> icowrite(const raster& image, const icon_options& options) {
  if (!rasterinfo(image)) return error::task_failed;
  return guard_memory([&] { return encode_icon(image, options); });
}

result<encoded_icon> iconfilewrite(const raster& image, std::string_view format, const icon_file_options& options) {
  if (!rasterinfo(image)) return error::task_failed;
  // The cells are cut out one by one as they are asked for. The function refers to `image` without
  // copying it, which holds because it is used only until the call below returns.
  const icon_frames cells{imagecells(image).cells, [&](int cell) { return iconframe(image, cell); }};
  return iconfilewritecore(cells, format, options);
}

result<encoded_icon> iconfilewritecore(const icon_frames& frames, std::string_view format,
                                       const icon_file_options& options) {
  // `encode_icon_file` compares with upper-case names alone, so the format has to go through
  // `named_format` first, which also accepts a file name.
  return guard_memory([&] { return encode_icon_file(frames, named_format(format), options); });
}

}  // namespace orvin
