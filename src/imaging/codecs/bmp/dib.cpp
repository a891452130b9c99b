/*
 * Reads and writes the header of a device-independent bitmap, and reads its palette and
 * uncompressed rows. The header comes first, as its size decides how wide the palette entries are
 * and its depth how a row is unpacked. Judging whether the values make sense is left to the
 * caller.
 */
#include "imaging/codecs/bmp/dib.h"

#include <algorithm>

#include "imaging/codecs/common/decoded.h"

namespace orvin {
namespace {

constexpr std::size_t resolution_size = 8;

}  // namespace

dib_header read_dib_header(byte_reader& bytes) {
  dib_header header{.size = bytes.u32le()};
  // The lower bound keeps the subtraction from wrapping when the stored size is below 4. Taking
  // the whole header as a chunk also moves the caller past the fields of later versions that are
  // not read here.
  byte_reader fields = bytes.chunk(std::max<std::size_t>(header.size, dib_core_header_size) - sizeof(header.size));
  const bool short_sides = header.size == dib_core_header_size;
  // The 12-byte header stores its sides as unsigned 16-bit numbers, so its height is never
  // negative and its rows run bottom-up.
  header.width = short_sides ? fields.u16le() : fields.i32le();
  header.height = short_sides ? fields.u16le() : fields.i32le();
  fields.skip(sizeof(std::uint16_t));  // planes
  header.bits = fields.u16le();
  header.compression = dib_compression{fields.u32le()};
  header.data_size = fields.u32le();
  fields.skip(resolution_size);
  header.colors_used = fields.u32le();
  return header;
}

void write_dib_header(tstr8& bytes, const dib_header& header) {
  bytes.addint32(static_cast<std::int32_t>(header.size));
  bytes.addint32(header.width);
  bytes.addint32(header.height);
  bytes.addint16(1);  // planes
  bytes.addint16(header.bits);
  bytes.addint32(static_cast<std::int32_t>(header.compression));
  bytes.addint32(static_cast<std::int32_t>(header.data_size));
  bytes.add(std::array<std::uint8_t, resolution_size>{});
  bytes.addint32(static_cast<std::int32_t>(header.colors_used));
  bytes.addint32(0);  // all colours are important
}

dib_palette read_dib_palette(byte_reader& bytes, const dib_header& header) {
  const std::size_t entry_size = header.size == dib_core_header_size ? 3 : 4;
  byte_reader entries = bytes.chunk(header.palette_entries() * entry_size);
  dib_palette palette;
  for (pixel32& color : palette) {
    const byte_view entry = entries.take(entry_size);
    // Entries beyond those in the file become black, so an index without a stored colour still has
    // a defined one. The fourth byte of a longer entry is not used as alpha.
    color = entries.overrun() ? opaque_black : pixel32{entry[0], entry[1], entry[2], alpha_opaque};
  }
  return palette;
}

// `stored` must hold the whole row, as its length is not checked here. Depths other than 24 and 32
// are taken as palette indices, so 16-bit rows must go through masks instead.
void unpack_dib_row(byte_view stored, int bits, const dib_palette& palette, std::span<pixel32> row) {
  if (bits == 32) {
    for (std::size_t x = 0; x < row.size(); ++x) {
      row[x] = {stored[4 * x], stored[4 * x + 1], stored[4 * x + 2], stored[4 * x + 3]};
    }
  } else if (bits == 24) {
    for (std::size_t x = 0; x < row.size(); ++x) {
      row[x] = {stored[3 * x], stored[3 * x + 1], stored[3 * x + 2], alpha_opaque};
    }
  } else {
    for (std::size_t x = 0; x < row.size(); ++x) row[x] = palette[packed_index(stored, x, bits)];
  }
}

}  // namespace orvin
