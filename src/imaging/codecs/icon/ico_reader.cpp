/*
 * Decodes one picture out of an icon or cursor file. The directory is read first, and each entry's
 * picture header is checked so that just the usable entries remain. The best of them is decoded as
 * a bitmap or a PNG; if that fails it is struck off and the next best gets its turn. At the end
 * the transparent pixels are brought into the form that the caller's mode asks for, and the
 * picture's information is filled in.
 */
#include <optional>
#include <vector>

#include "imaging/alpha.h"
#include "imaging/codecs/bmp/dib.h"
#include "imaging/codecs/common/decoded.h"
#include "imaging/codecs/icon/ico.h"
#include "imaging/codecs/icon/ico_directory.h"
#include "imaging/codecs/png/png.h"

namespace orvin {
namespace {

// A file that claims more entries than this is refused as not being an icon file.
constexpr int most_entries = 1000;

struct icon_entry {
  point hotspot;
  std::size_t byte_count = 0;
  int side = 0;
  bool png = false;
  byte_view data;
};

struct icon_directory {
  int type = ico_icon;
  std::vector<icon_entry> entries;  ///< those that look usable
};

// True for sides that `iconsize` returns unchanged: 48 passes, while 20 would become 16 and 512
// would become 256, so neither does.
bool is_icon_size(extent size) {
  return size.width == size.height && iconsize(size.width) == size.width;
}

/// The header's height counts the colour rows and the mask rows.
bool validiconentry(const dib_header& header) {
  return is_icon_size({header.width, header.height / 2}) && is_icon_depth(header.bits);
}

/// Goes by the picture's own header, as the directory's size and colour count are often wrong.
std::optional<icon_entry> read_entry(byte_reader fields, byte_reader file) {
  fields.skip(4);  // the width, the height, the colour count and a reserved byte
  // Values in braces are evaluated from left to right, so these reads follow the order of the
  // fields in the file. As function arguments their order would not be fixed.
  icon_entry entry{.hotspot = {fields.u16le(), fields.u16le()}, .byte_count = fields.u32le()};
  // Both readers are copies, so this jump doesn't disturb the walk through the directory in
  // `read_directory`.
  file.seek(fields.u32le());

  if (const std::optional<extent> size = png_size(file.rest())) {
    if (!is_icon_size(*size)) return std::nullopt;
    entry.png = true;
    entry.side = size->width;
    // A PNG marks its own end, so it gets all the bytes up to the end of the file, and a wrong
    // byte count can't cut it short. The count still matters in `choose_entry`.
    entry.data = file.rest();
    return entry;
  }

  entry.data = file.take(entry.byte_count);
  byte_reader bitmap(entry.data);
  const dib_header header = read_dib_header(bitmap);
  // `read_bitmap_entry` reads this header again without checking it, and relies on the square side
  // and the known depth established here.
  if (bitmap.overrun() || !validiconentry(header)) return std::nullopt;
  entry.side = header.width;
  return entry;
}

std::optional<icon_directory> read_directory(byte_view bytes) {
  byte_reader file(bytes);
  file.skip(sizeof(std::uint16_t));  // reserved
  icon_directory directory{.type = file.u16le()};
  const int count = file.u16le();
  if (directory.type > ico_cursor || count > most_entries) return std::nullopt;

  for (int index = 0; index < count; ++index) {
    const std::optional<icon_entry> entry = read_entry(file.chunk(ico_entry_size), byte_reader(bytes));
    // A directory that is itself cut short fails the whole file, whereas a single unusable entry
    // is merely left out.
    if (file.overrun()) return std::nullopt;
    if (entry) directory.entries.push_back(*entry);
  }
  return directory;
}

/// An entry must be no smaller in side and in bytes to beat an earlier one, so a larger but poorer one does not.
std::size_t choose_entry(std::span<const icon_entry> entries, int wanted_side) {
  // Needs at least one entry. Of sides and sizes 32/1000, 48/900 and 48/4000 bytes, the second
  // loses for having fewer bytes than the first, and the third wins. Without a wish `wanted_side`
  // is 0, which no entry has, since sides start at 16.
  std::size_t best = 0;
  std::optional<std::size_t> best_of_wanted;
  for (std::size_t index = 0; index < entries.size(); ++index) {
    const icon_entry& entry = entries[index];
    if (entry.side >= entries[best].side && entry.byte_count >= entries[best].byte_count) best = index;
    // Until a match is found, the entry is compared with itself, so the first one of the wanted
    // side is accepted whatever its size.
    if (entry.side == wanted_side && entry.byte_count >= entries[best_of_wanted.value_or(index)].byte_count) {
      best_of_wanted = index;
    }
  }
  return best_of_wanted.value_or(best);
}

/// What is missing of the mask is opaque.
void read_mask(byte_reader& rows, tbasicimage& picture) {
  for (int y = picture.height() - 1; y >= 0; --y) {
    const byte_view mask = rows.take(dib_stride(picture.width(), 1));
    const std::span<pixel32> row = picture.row<pixel32>(y);
    for (std::size_t x = 0; x < row.size(); ++x) {
      const bool transparent = x / 8 < mask.size() && packed_index(mask, x, 1) != 0;
      row[x].alpha = transparent ? alpha_transparent : alpha_opaque;
    }
  }
}

result<tbasicimage> read_bitmap_entry(const icon_entry& entry) {
  byte_reader data(entry.data);
  const dib_header header = read_dib_header(data);
  const dib_palette palette = read_dib_palette(data, header);
  const std::size_t stride = dib_stride(entry.side, header.bits);
  // The last row may lack its padding: at 16 pixels of 1 bit, rows take 4 bytes but hold 2, so 15
  // * 4 + 2 = 62 bytes are enough. The mask isn't counted, because `read_mask` copes with a
  // missing one.
  if (data.remaining() < stride * (entry.side - 1) + dib_row_size(entry.side, header.bits)) return error::data_corrupt;

  tbasicimage picture = imagenew32(entry.side, entry.side);
  for (int y = entry.side - 1; y >= 0; --y) {
    unpack_dib_row(data.take(stride), header.bits, palette, picture.row<pixel32>(y));
  }
  // An alpha channel that is zero throughout carries no information, so the mask decides, as it
  // does at lower depths. Otherwise the mask of a 32-bit entry is ignored. The reader stands at
  // the mask by now, as the colour rows come right before it.
  if (header.bits != 32 || isalltransparent(picture)) read_mask(data, picture);
  picture.info().sourcebits = header.bits;
  return picture;
}

result<tbasicimage> read_png_entry(const icon_entry& entry) {
  tbasicimage picture = imagenew32(1, 1);
  if (const status read = pngread(picture, entry.data); !read) return read.failure();
  return picture;
}

/// Whether any pixel is less than opaque.
bool keep_as_alpha(std::span<pixel32> pixels) {
  bool transparent = false;
  for (pixel32& pixel : pixels) {
    if (pixel.alpha <= ico_invisible_alpha) pixel.alpha = alpha_transparent;
    transparent |= pixel.alpha != alpha_opaque;
  }
  return transparent;
}

/// Whether any pixel was painted. The visible pixels of a PNG stay as they are; a bitmap's become solid and off-white.
bool paint_transparent_white(std::span<pixel32> pixels, const icon_entry& entry) {
  bool transparent = false;
  for (pixel32& pixel : pixels) {
    if (pixel.alpha <= ico_invisible_alpha) {
      pixel = opaque_white;
      transparent = true;
    } else if (!entry.png) {
      pixel.alpha = alpha_opaque;
      // Opaque white stands for transparent here, so a visible white pixel gives up one step of
      // red, 255 to 254, to remain distinct from it.
      if (pixel == opaque_white) --pixel.red;
    }
  }
  // Once anything was painted, the top left pixel is white as well, even if it was visible before.
  if (transparent) pixels.front() = opaque_white;
  return transparent;
}

result<tbasicimage> decode_entry(const icon_entry& entry, int type, transparency_as mode) {
  result<tbasicimage> picture = entry.png ? read_png_entry(entry) : read_bitmap_entry(entry);
  if (!picture) return picture;

  const std::span<pixel32> pixels = picture->pixels<pixel32>().all();
  // Saved first, because the assignment below replaces the whole information. That assignment also
  // changes the pixels, through the call that works out `.transparent`.
  const int bits = picture->info().sourcebits;
  picture->info() = {
      .formatname = type == ico_cursor ? "CUR" : "ICO",
      .transparent = mode == transparency_as::alpha ? keep_as_alpha(pixels) : paint_transparent_white(pixels, entry),
      .sourcebits = bits,
      .hotspotx = entry.hotspot.x,
      .hotspoty = entry.hotspot.y,
      .hasalpha = bits == 32,
      .framewidth = entry.side,
      .frameheight = entry.side};
  return picture;
}

result<tbasicimage> decode_icon(byte_view bytes, transparency_as mode, int wanted_side) {
  std::optional<icon_directory> directory = read_directory(bytes);
  if (!directory) return error::unknown_format;

  std::optional<error> first_failure;
  // Each failure removes one entry, so the loop ends. The error reported is the first, which
  // belongs to the entry that was preferred, not to the last resort.
  for (std::vector<icon_entry>& entries = directory->entries; !entries.empty();) {
    const auto chosen = entries.begin() + static_cast<std::ptrdiff_t>(choose_entry(entries, wanted_side));
    result<tbasicimage> picture = decode_entry(*chosen, directory->type, mode);
    if (picture) return picture;
    if (!first_failure) first_failure = picture.failure();
    entries.erase(chosen);
  }
  return first_failure.value_or(error::unknown_format);
}

}  // namespace

status icoread(raster& image, byte_view bytes, transparency_as mode, int wanted_side) {
  // A wish is rounded as `iconsize` does, 50 to 48 for one, since entries of other sides have
  // already been dropped and could not match.
  const int side = wanted_side > 0 ? iconsize(wanted_side) : 0;
  return decode_into(image, [&] { return decode_icon(bytes, possible_in(image, mode), side); });
}

}  // namespace orvin
