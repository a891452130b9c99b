/*
 * Decodes bitmap files into 32-bit pictures and encodes pictures as 32-bit files. Reading has two
 * stages: `read_layout` checks the headers and gathers masks, palette and pixel data, then either
 * the run decoder or the plain row decoder fills the picture from them. The decoders rely on those
 * checks for supported depths and for dimensions that are not zero and stay within the pixel
 * limit. Both directions treat a positive height as rows stored from the bottom up.
 */
#include "imaging/codecs/bmp/bmp.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <optional>

#include "imaging/alpha.h"
#include "imaging/codecs/bmp/dib.h"
#include "imaging/codecs/common/decoded.h"
#include "imaging/copy.h"

namespace orvin {
namespace {

constexpr std::string_view signature = "BM";
constexpr std::uint32_t file_header_size = 14;
constexpr std::uint32_t header_with_alpha_mask_size = 56;
constexpr std::uint32_t v4_header_size = 108;
constexpr std::uint32_t v5_header_size = 124;

/// Where the channels lie in a pixel of 16 or 32 bits.
struct channel_masks {
  std::uint32_t red = 0;
  std::uint32_t green = 0;
  std::uint32_t blue = 0;
  std::uint32_t alpha = 0;

  friend bool operator==(const channel_masks&, const channel_masks&) = default;
};

constexpr channel_masks plain_16_bit_masks{0x7C00, 0x03E0, 0x001F, 0};
constexpr channel_masks plain_32_bit_masks{0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};

// `data` is a view into the file's bytes, which must outlive the layout.
struct bmp_layout {
  dib_header header;
  dib_palette palette;
  std::optional<channel_masks> masks;  ///< when the pixels are neither indices nor plain bytes
  byte_view data;

  // Widened before the sign is dropped, because the lowest 32-bit height has no positive
  // counterpart in 32 bits.
  [[nodiscard]] std::int64_t rows() const { return std::abs(std::int64_t{header.height}); }
  // With a height of 10, stored row 0 is picture row 9; with -10 it is row 0.
  [[nodiscard]] int picture_row(int stored_row) const {
    return header.height < 0 ? stored_row : header.height - 1 - stored_row;
  }
  [[nodiscard]] bool run_length_coded() const {
    return header.compression == dib_compression::rle8 || header.compression == dib_compression::rle4;
  }
};

bool is_supported(const dib_header& header) {
  switch (header.compression) {
    case dib_compression::none:
      // Admits 1, 2, 4, 8, 16, 24 and 32 bits. A depth of 0 fails, as it has no bit set.
      return header.bits == 24 || (header.bits <= 32 && std::has_single_bit(static_cast<unsigned>(header.bits)));
    case dib_compression::rle8: return header.bits == 8;
    case dib_compression::rle4: return header.bits == 4;
    case dib_compression::bit_fields:
    case dib_compression::alpha_bit_fields: return header.bits == 16 || header.bits == 32;
  }
  return false;
}

// Takes the reader by value, so that its seek does not move the caller's position, which
// `read_layout` still needs for finding the palette.
std::optional<channel_masks> read_masks(byte_reader file, const dib_header& header) {
  if (header.compression == dib_compression::none && header.bits == 16) return plain_16_bit_masks;
  const bool with_alpha_field = header.compression == dib_compression::alpha_bit_fields;
  if (header.compression != dib_compression::bit_fields && !with_alpha_field) return std::nullopt;

  // They follow the 40-byte header, and the later versions take them in at that very place.
  file.seek(file_header_size + dib_info_header_size);
  // The braces guarantee evaluation from left to right, so the fields are read in the order in
  // which they are stored.
  channel_masks masks{.red = file.u32le(), .green = file.u32le(), .blue = file.u32le()};
  if (with_alpha_field || header.size >= header_with_alpha_mask_size) masks.alpha = file.u32le();
  // These masks describe the byte order that `unpack_dib_row` copies directly, so no mask
  // arithmetic is needed.
  if (header.bits == 32 && masks == plain_32_bit_masks) return std::nullopt;
  return masks;
}

result<bmp_layout> read_layout(byte_view bytes) {
  byte_reader file(bytes);
  if (!file.accept(signature)) return error::unknown_format;
  file.skip(2 * sizeof(std::uint32_t));  // the file's size, which writers often get wrong, and a reserved field
  const std::size_t data_offset = file.u32le();

  bmp_layout layout{.header = read_dib_header(file)};
  const dib_header& header = layout.header;
  if (file.overrun() || header.size < dib_core_header_size || header.size > v5_header_size) return error::data_corrupt;
  if (header.width < 1 || header.height == 0) return error::data_corrupt;
  if (!is_supported(header)) return error::unsupported_format;
  // Comes before any picture is allocated and before the row count is narrowed to int.
  if (!within_pixel_limit(header.width, layout.rows())) return error::out_of_memory;
  // An offset inside the header would make the unsigned subtraction below wrap round.
  if (data_offset < file.position() || data_offset > bytes.size()) return error::data_corrupt;

  layout.masks = read_masks(file, header);
  // The palette may only use the bytes between header and pixel data, so a wrong colour count
  // cannot take pixels for colours. Afterwards the reader stands at the pixel data.
  byte_reader before_data = file.chunk(data_offset - file.position());
  layout.palette = read_dib_palette(before_data, header);
  layout.data = file.rest();
  return layout;
}

/// The bits of `value` under `mask`, stretched to 0..255.
std::uint8_t masked_channel(std::uint32_t value, std::uint32_t mask) {
  if (mask == 0) return 0;
  // Dividing by the mask itself makes a shift unnecessary: 16 under 0x001F gives (16 * 255 + 15) /
  // 31 = 132, and 0x4000 under 0x7C00 gives 132 too. Adding half the mask rounds to nearest. The
  // product needs 64 bits for masks in the top byte.
  return static_cast<std::uint8_t>((std::uint64_t{value & mask} * 255 + mask / 2) / mask);
}

void unpack_masked_row(byte_reader stored, int bits, const channel_masks& masks, std::span<pixel32> row) {
  for (pixel32& pixel : row) {
    const std::uint32_t value = bits == 16 ? stored.u16le() : stored.u32le();
    pixel = {masked_channel(value, masks.blue), masked_channel(value, masks.green), masked_channel(value, masks.red),
             masked_channel(value, masks.alpha)};
  }
}

result<tbasicimage> read_plain_rows(const bmp_layout& layout) {
  const int bits = layout.header.bits;
  const std::size_t stride = dib_stride(layout.header.width, bits);
  const std::size_t row_size = dib_row_size(layout.header.width, bits);
  // The last row may lack its padding: two rows of three 24-bit pixels need 12 + 9 = 21 bytes, not
  // 24.
  if (layout.data.size() < stride * (layout.rows() - 1) + row_size) return error::data_corrupt;

  tbasicimage picture = imagenew32(layout.header.width, static_cast<int>(layout.rows()));
  for (int y = 0; y < picture.height(); ++y) {
    const byte_view stored = layout.data.subspan(stride * y, row_size);
    const std::span<pixel32> row = picture.row<pixel32>(layout.picture_row(y));
    if (layout.masks) {
      unpack_masked_row(byte_reader(stored), bits, *layout.masks, row);
    } else {
      unpack_dib_row(stored, bits, layout.palette, row);
    }
  }
  return picture;
}

/// Pixels that the runs jump over stay zero, which is transparent. Those beyond a row's end are dropped.
result<tbasicimage> read_runs(const bmp_layout& layout) {
  // The second byte after a zero count: 0, 1 and 2 are these commands, and 3 to 255 announce that
  // many literal pixels.
  enum escape : std::uint8_t { end_of_row, end_of_picture, jump };

  const int bits = layout.header.bits;
  tbasicimage picture = imagenew32(layout.header.width, static_cast<int>(layout.rows()));
  point at;
  // Stopping at the width keeps the `subspan` in `draw` valid; at the row's end it is merely
  // empty.
  const auto move_right = [&](int count) { at.x = std::min(at.x + count, picture.width()); };
  const auto draw = [&](byte_view indices, int count) {
    // The number of indices in the given bytes. A run has one byte, so at 4 bits its two indices
    // alternate: 0x12 repeated 5 times draws 1, 2, 1, 2, 1. A literal holds at least `count`
    // indices and never wraps.
    const std::size_t period = indices.size() * 8 / bits;
    const std::span<pixel32> row = picture.row<pixel32>(layout.picture_row(at.y)).subspan(at.x);
    for (std::size_t x = 0; x < std::min<std::size_t>(count, row.size()); ++x) {
      row[x] = layout.palette[packed_index(indices, x % period, bits)];
    }
    move_right(count);
  };

  for (byte_reader data(layout.data); at.y < picture.height();) {
    // Data that stops exactly when the last row is full is accepted without an end mark. Stopping
    // anywhere else overruns below and counts as corrupt.
    if (data.at_end() && at == point{picture.width(), picture.height() - 1}) break;
    const int repeats = data.u8();
    const std::uint8_t value = data.u8();
    if (data.overrun()) return error::data_corrupt;

    if (repeats > 0) {
      draw({&value, 1}, repeats);
    } else if (value == end_of_picture) {
      break;
    } else if (value == end_of_row) {
      at = {0, at.y + 1};
    } else if (value == jump) {
      move_right(data.u8());
      // This may lead below the picture; the loop condition then ends the decoding before anything
      // is drawn there.
      at.y += data.u8();
    } else {
      const std::size_t size = dib_row_size(value, bits);
      // Literals are padded to an even number of bytes: three 8-bit pixels take 4 bytes.
      const byte_view literal = data.take(size + size % 2);
      if (data.overrun()) return error::data_corrupt;
      draw(literal, value);
    }
  }
  return picture;
}

result<tbasicimage> decode_bmp(byte_view bytes) {
  const result<bmp_layout> layout = read_layout(bytes);
  if (!layout) return layout.failure();
  result<tbasicimage> picture = layout->run_length_coded() ? read_runs(*layout) : read_plain_rows(*layout);
  if (!picture) return picture;

  // Masks without an alpha field give 0 for every pixel, as with plain 16-bit files. Without this
  // step such pictures would be invisible.
  make_opaque_if_blank(*picture);
  picture->info().formatname = "BMP";
  picture->info().sourcebits = layout->header.bits;
  return picture;
}

/// Under a version 4 header with an alpha mask, since other programs ignore the fourth byte of the plain form.
tstr8 encode_bmp(const tbasicimage& picture) {
  constexpr std::int32_t data_offset = file_header_size + v4_header_size;
  const auto data_size = static_cast<std::int32_t>(picture.bytes().size());

  tstr8 file;
  file.setcapacity(data_offset + data_size);
  file.addtext(signature);
  file.addint32(data_offset + data_size);
  file.addint32(0);
  file.addint32(data_offset);
  write_dib_header(file, {.size = v4_header_size,
                          .width = picture.width(),
                          .height = picture.height(),
                          .bits = 32,
                          .compression = dib_compression::bit_fields,
                          .data_size = static_cast<std::uint32_t>(data_size)});
  const channel_masks& masks = plain_32_bit_masks;
  // The file header and the 40 bytes just written end at 54, the offset where `read_masks` looks
  // for these.
  for (const std::uint32_t mask : {masks.red, masks.green, masks.blue, masks.alpha}) {
    file.addint32(static_cast<std::int32_t>(mask));
  }
  file.addtext("BGRs");  // "sRGB", which needs none of the calibration fields that end the header
  while (file.length() < data_offset) file.addbyte(0);

  // The height was written as a positive number, so the bottom row has to come first.
  for (int y = picture.height() - 1; y >= 0; --y) file.add(picture.row_bytes(y));
  return file;
}

}  // namespace

status bmpread(raster& image, byte_view bytes) {
  return decode_into(image, [&] { return decode_bmp(bytes); });
}

result<tstr8> bmpwrite(const raster& image) {
  if (!rasterinfo(image)) return error::task_failed;
  // Converted first, since `encode_bmp` expects 32 bits whatever the depth of the image.
  return guard_memory([&]() -> result<tstr8> { return encode_bmp(image_at_depth(image, 32)); });
}

}  // namespace orvin
