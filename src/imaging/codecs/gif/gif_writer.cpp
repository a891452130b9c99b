/*
 * Encodes a 32-bit copy of an image as a GIF89a, in which white carries transparency from step to
 * step. When something may be transparent, those pixels are first painted white and visible white
 * is shifted to 254, so that the two stay apart. Palettes are then collected with white as the
 * key, which puts it in entry 0, the index that the graphic control names. Collecting may recolour
 * the picture, so it has to come before the pixels are looked up.
 */
#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

#include "imaging/access.h"
#include "imaging/codecs/common/decoded.h"
#include "imaging/codecs/common/palette.h"
#include "imaging/codecs/gif/gif.h"
#include "imaging/codecs/gif/gif_blocks.h"
#include "imaging/codecs/gif/lzw.h"
#include "imaging/copy.h"
#include "imaging/key_color.h"

namespace orvin {
namespace {

// The format stores a screen's sides in 16 bits.
constexpr int longest_side = std::numeric_limits<std::uint16_t>::max();

/// Makes white the colour of exactly those pixels of a cell that `is_transparent` picks.
template <class predicate>
void whiten(tbasicimage& picture, const rect& cell, predicate&& is_transparent) {
  for (int y = cell.top; y <= cell.bottom; ++y) {
    for (pixel32& pixel : picture.row<pixel32>(y).subspan(cell.left, cell.width())) {
      if (is_transparent(pixel)) {
        pixel = opaque_white;
      } else {
        putrgbnowhite(pixel, pixel);
      }
    }
  }
}

void whiten_key(tbasicimage& picture, const rect& cell, colorvalue key) {
  const bool own_key = key == nocolor || key == first_pixel_key;
  // The colour is copied out before whitening, which overwrites the first pixel.
  const pixel24 color = own_key ? imagepixelbgr(picture, cell.origin()) : to_pixel24(pixel_from_color(key));
  whiten(picture, cell, [&](pixel32 pixel) { return matches_key(pixel, color); });
}

/// Of a table of 2, 16 or 256 entries.
std::uint8_t table_size_bits(int colors) {
  // Five colours need 4 bits, so this gives 3, and 2 << 3 is a table of 16.
  return static_cast<std::uint8_t>(index_bits_for(colors) - 1);
}

void write_color_table(tstr8& file, std::span<const pixel32> colors, std::uint8_t size_bits) {
  for (std::size_t index = 0; index < 2U << size_bits; ++index) {
    // A table has 2, 16 or 256 entries, so black fills what the palette leaves over.
    const pixel32 color = index < colors.size() ? colors[index] : opaque_black;
    file.addbytes({color.red, color.green, color.blue});
  }
}

void write_screen(tstr8& file, extent size, std::span<const pixel32> colors, std::uint8_t size_bits) {
  constexpr std::uint8_t color_resolution = 0x30;
  file.addtext("GIF89a");
  file.addint16(size.width);
  file.addint16(size.height);
  file.addbyte(gif_has_table | color_resolution | size_bits);
  file.addbytes({0, 0});  // the background index and the aspect ratio
  write_color_table(file, colors, size_bits);
}

void write_endless_loop(tstr8& file) {
  constexpr std::string_view application = "NETSCAPE2.0";
  file.addbytes({gif_extension, gif_application, application.size()});
  file.addtext(application);
  file.addbytes({3, 1, 0, 0, 0});  // one sub-block: a loop count of 0
}

/// The transparent index is 0, where every palette has its white.
void write_graphic_control(tstr8& file, int delay, bool transparent) {
  constexpr int shortest_delay = 2;  // viewers take less to mean none at all
  // Each frame is cleared before the next, which would otherwise show the old one through its
  // transparent pixels.
  constexpr std::uint8_t disposal = static_cast<std::uint8_t>(gif_disposal::clear) << gif_disposal_shift;
  file.addbytes({gif_extension, gif_graphic_control, gif_graphic_control_size});
  file.addbyte(transparent ? disposal | gif_has_transparent_index : disposal);
  // 100 milliseconds become 10 units, and 15 become the least, 2. The top is 32767, as the reader
  // takes the field as signed.
  file.addint16(std::clamp<int>(delay / gif_delay_unit, shortest_delay, std::numeric_limits<std::int16_t>::max()));
  // The transparent index, then the empty sub-block that ends the extension.
  file.addbytes({0, 0});
}

void write_image_descriptor(tstr8& file, extent size, std::uint8_t flags) {
  file.addbyte(gif_image);
  for (const int number : {0, 0, size.width, size.height}) file.addint16(number);
  file.addbyte(flags);
}

void write_pixels(tstr8& file, const tbasicimage& picture, const rect& cell, const color_table& palette) {
  std::vector<std::uint8_t> indices;
  indices.reserve(static_cast<std::size_t>(cell.width()) * cell.height());
  for (int y = cell.top; y <= cell.bottom; ++y) {
    for (const pixel32 pixel : picture.row<pixel32>(y).subspan(cell.left, cell.width())) {
      // Alpha is set aside because the palette's colours are opaque. The lookup is exact, so the
      // palette must have been collected from this cell or from the whole picture.
      indices.push_back(findpaletteindex(palette, opaque_color(pixel)));
    }
  }
  lzwencode(indices, file);
}

void write_frame_with_own_table(tstr8& file, tbasicimage& picture, const rect& cell) {
  const color_table palette = collectpalettecore(picture, cell, white_color, color_table::capacity);
  const std::uint8_t size_bits = table_size_bits(palette.count());
  write_image_descriptor(file, cell.size(), gif_has_table | size_bits);
  write_color_table(file, palette.colors(), size_bits);
  write_pixels(file, picture, cell, palette);
}

// Works on a picture of its own, which whitening and palette collection change. Alpha takes
// precedence over a key.
tstr8 encode_gif(tbasicimage picture, const gif_write_options& options) {
  const cell_layout layout = imagecells(picture);
  const bool transparent = layout.transparent || options.key != nocolor || options.use_alpha;
  if (options.use_alpha) {
    whiten(picture, imagerect(picture), [](pixel32 pixel) { return pixel.alpha == alpha_transparent; });
  } else if (transparent) {
    // Cell by cell, since without a key each one takes its first pixel's colour.
    for (int cell = 0; cell < layout.cells; ++cell) whiten_key(picture, cellrect(picture, cell), options.key);
  }

  tstr8 file;
  std::optional<color_table> shared_palette;
  if (options.local_tables && layout.cells > 1) {
    // The frames bring their own tables, so the global one holds just white and black padding. Its
    // 256 entries make gifread report 8 source bits.
    write_screen(file, layout.cell_size, {&opaque_white, 1}, table_size_bits(color_table::capacity));
  } else {
    // Collected over all cells before the header is written, since the table belongs there and the
    // frames share it.
    shared_palette = collectpalette(picture, white_color, color_table::capacity);
    write_screen(file, layout.cell_size, shared_palette->colors(), table_size_bits(shared_palette->count()));
  }
  if (layout.cells > 1) write_endless_loop(file);

  for (int cell = 0; cell < layout.cells; ++cell) {
    write_graphic_control(file, layout.delay, transparent);
    if (shared_palette) {
      write_image_descriptor(file, layout.cell_size, 0);
      write_pixels(file, picture, cellrect(picture, cell), *shared_palette);
    } else {
      write_frame_with_own_table(file, picture, cellrect(picture, cell));
    }
  }
  file.addbyte(gif_trailer);
  return file;
}

}  // namespace

result<tstr8> gifwrite(const raster& image, const gif_write_options& options) {
  const cell_layout layout = imagecells(image);
  const bool fits = layout.cell_size.width <= longest_side && layout.cell_size.height <= longest_side;
  // A strip cannot have more cells than columns.
  if (!rasterinfo(image) || !fits || layout.cells > image.width()) return error::unexpected_error;

  gif_write_options usable = options;
  // At other depths the option is dropped, and the key decides instead.
  usable.use_alpha = options.use_alpha && image.bits() == 32;
  if (image.bits() == 8 && options.key != nocolor && options.key != first_pixel_key) {
    usable.key = color_from_pixel(red_of(options.key));  // grey is compared with the key's red
  }
  return guard_memory([&]() -> result<tstr8> { return encode_gif(image_at_depth(image, 32), usable); });
}

}  // namespace orvin
