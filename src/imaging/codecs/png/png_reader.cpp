/*
 * Turns PNG bytes, or the same bytes as base64 text, into a 32-bit picture and hands it to the
 * caller's image. A first pass over the chunks checks the header and gathers the colour table, the
 * stored settings and views of the compressed data, which is not copied, so the input has to
 * outlive the decoding. A second pass inflates those pieces, undoes the row filters and converts
 * the samples with the help of the gathered contents. The size checks come before the pixels are
 * allocated.
 */
#include <algorithm>
#include <array>
#include <bit>
#include <optional>
#include <utility>
#include <vector>

#include "core/encoding/base64.h"
#include "core/encoding/compression.h"
#include "imaging/codecs/common/decoded.h"
#include "imaging/codecs/png/png.h"
#include "imaging/codecs/png/png_chunks.h"
#include "imaging/codecs/png/png_filters.h"

namespace orvin {
namespace {

struct png_header {
  extent size;
  png_color_type type = png_color_type::grey;
  bool supported = false;  ///< as far as the depth and the methods go
};

/// What the chunks of a file say.
struct png_contents {
  png_header header;
  std::array<pixel32, 256> colors;  ///< for the one-byte pixels, grey or indexed
  // Views into the file's bytes, one for each IDAT chunk in file order; together they form a
  // single compressed stream.
  std::vector<byte_view> image_data;
  stored_png_settings settings;
};

/// 0 for a colour type that does not exist.
int pixel_size_of(png_color_type type) {
  switch (type) {
    case png_color_type::grey:
    case png_color_type::palette: return 1;
    case png_color_type::grey_alpha: return 2;
    case png_color_type::rgb: return 3;
    case png_color_type::rgba: return 4;
  }
  return 0;
}

result<png_header> read_header(byte_reader& file) {
  if (!file.accept(png_signature)) return error::unknown_format;
  const std::optional<png_chunk> chunk = pngreadchunk(file);
  if (!chunk || !chunk->is("IHDR")) return error::data_corrupt;

  byte_reader fields(chunk->data);
  png_header header;
  // A size of 2^31 or more turns negative in the cast and is then refused below together with
  // zero.
  header.size.width = static_cast<std::int32_t>(fields.u32be());
  header.size.height = static_cast<std::int32_t>(fields.u32be());
  const int sample_bits = fields.u8();
  header.type = png_color_type{fields.u8()};
  const int compression = fields.u8();
  const int filtering = fields.u8();
  const int interlacing = fields.u8();
  if (fields.overrun() || header.size.width < 1 || header.size.height < 1) return error::data_corrupt;
  // An unsupported format is only noted, not failed, so that png_size can still report the size;
  // read_chunks is what turns it down.
  header.supported = sample_bits == png_sample_bits && compression == 0 && filtering == 0 && interlacing == 0;
  return header;
}

void read_palette(byte_reader chunk, png_contents& contents) {
  if (contents.header.type != png_color_type::palette) return;
  // Seven bytes of data set two colours and stop at the third, which keeps its old value. The
  // alpha is carried over, so PLTE and tRNS may come in either order.
  for (pixel32& color : contents.colors) {
    const byte_view entry = chunk.take(3);
    if (chunk.overrun()) return;
    color = {.blue = entry[2], .green = entry[1], .red = entry[0], .alpha = color.alpha};
  }
}

void read_transparency(byte_reader chunk, png_contents& contents) {
  if (contents.header.type == png_color_type::palette) {
    const byte_view alphas = chunk.take(contents.colors.size());
    for (std::size_t index = 0; index < alphas.size(); ++index) contents.colors[index].alpha = alphas[index];
  } else if (contents.header.type == png_color_type::grey) {
    // The level has 16 bits, but samples have 8: a level of 300 can match none of them and is
    // ignored.
    const std::size_t level = chunk.u16be();
    if (!chunk.overrun() && level < contents.colors.size()) contents.colors[level].alpha = alpha_transparent;
  }
}

void read_text(byte_view data, png_contents& contents) {
  const png_text entry = pngsplittext(data);
  if (sametextnocase(entry.keyword, png_settings_keyword)) contents.settings = pngparsesettings(entry.text);
}

result<png_contents> read_chunks(byte_reader file) {
  const result<png_header> header = read_header(file);
  if (!header) return header.failure();
  if (!within_pixel_limit(header->size.width, header->size.height)) return error::out_of_memory;
  // The header reader casts any byte to a colour type, so a size of 0 is what catches the types
  // that do not exist.
  if (!header->supported || pixel_size_of(header->type) == 0) return error::unsupported_format;

  png_contents contents{.header = *header};
  // All 256 entries are set before any chunk is read, so a sample byte always finds a colour, even
  // with a short palette or none.
  for (std::size_t index = 0; index < contents.colors.size(); ++index) {
    contents.colors[index] =
        header->type == png_color_type::grey ? to_pixel32(static_cast<pixel8>(index)) : opaque_black;
  }

  while (const std::optional<png_chunk> chunk = pngreadchunk(file)) {
    if (chunk->is("IEND")) return contents;
    if (chunk->is("IDAT")) contents.image_data.push_back(chunk->data);
    if (chunk->is("PLTE")) read_palette(byte_reader(chunk->data), contents);
    if (chunk->is("tRNS")) read_transparency(byte_reader(chunk->data), contents);
    if (chunk->is("tEXt")) read_text(chunk->data, contents);
  }
  // The chunks ran out before IEND, so the file was cut short, even if all its image data was
  // there.
  return error::data_corrupt;
}

/// The bytes of one row in the image data, with its filter byte.
std::size_t stored_row_size(const png_header& header) {
  // The cast comes before the product, which keeps a wide row from overflowing an int. A row of 10
  // rgb pixels takes 1 + 10 * 3 = 31 bytes.
  return 1 + static_cast<std::size_t>(header.size.width) * pixel_size_of(header.type);
}

/// Whether the image data is long enough to hold the picture at all, so that a few bytes cannot claim much memory.
bool has_enough_data(const png_contents& contents) {
  constexpr std::size_t best_deflate_ratio = 1032;  // RFC 1951: two bits can stand for 258 bytes
  std::size_t compressed = 0;
  for (const byte_view piece : contents.image_data) compressed += piece.size();
  // For 1000 x 1000 rgba pixels the rows need 4001 * 1000 bytes, so 3877 compressed bytes pass
  // (4001064) and 3876 do not (4000032).
  return compressed * best_deflate_ratio >= stored_row_size(contents.header) * contents.header.size.height;
}

template <std::size_t pixel_size, class function>
void convert_samples(const std::uint8_t* samples, std::span<pixel32> row, function&& to_pixel) {
  for (pixel32& pixel : row) {
    pixel = to_pixel(samples);
    samples += pixel_size;
  }
}

void convert_row(const png_contents& contents, byte_view samples, std::span<pixel32> row) {
  using sample_pointer = const std::uint8_t*;
  switch (contents.header.type) {
    case png_color_type::grey:
    case png_color_type::palette:
      return convert_samples<1>(samples.data(), row, [&](sample_pointer index) { return contents.colors[*index]; });
    case png_color_type::grey_alpha:
      return convert_samples<2>(samples.data(), row, [](sample_pointer ga) {
        return pixel32{ga[0], ga[0], ga[0], ga[1]};
      });
    case png_color_type::rgb:
      return convert_samples<3>(samples.data(), row, [](sample_pointer rgb) {
        return pixel32{rgb[2], rgb[1], rgb[0], alpha_opaque};
      });
    case png_color_type::rgba: return copy_swapping_red_and_blue(std::as_bytes(samples), std::as_writable_bytes(row));
  }
}

bool has_transparent_pixel(std::span<const pixel32> row) {
  // Opaque black has no bits set but those of its alpha, which makes it a mask that fits either
  // byte order. Only an alpha of exactly 0 counts as transparent.
  constexpr auto alpha_bits = std::bit_cast<std::uint32_t>(opaque_black);
  std::uint32_t found = 0;  // without leaving early, so that the loop vectorises
  for (const pixel32& pixel : row) found |= (std::bit_cast<std::uint32_t>(pixel) & alpha_bits) == 0 ? 1 : 0;
  return found != 0;
}

/// Inflates a band of rows at a time, so that they are unfiltered and converted while they are still in the cache.
status read_rows(const png_contents& contents, tbasicimage& picture) {
  constexpr std::size_t band_size = 256 * 1024;
  const std::size_t row_size = stored_row_size(contents.header);
  const int pixel_size = pixel_size_of(contents.header.type);
  // A row of 1000 rgba pixels takes 4001 bytes, so a band holds 262144 / 4001 = 65 rows. A row
  // larger than the band size still gets a band of one, and a low picture no more rows than it
  // has.
  const int band_rows = static_cast<int>(std::clamp<std::size_t>(band_size / row_size, 1, picture.height()));
  std::vector<std::uint8_t> band(row_size * band_rows);
  // Starts as zeros, which is what the PNG filters expect above the first row.
  std::vector<std::uint8_t> above_band(row_size - 1);
  bool& transparent = picture.info().transparent;

  inflater stream(contents.image_data);
  for (int y = 0; y < picture.height();) {
    std::span<std::uint8_t> rows = std::span(band).first(row_size * std::min(band_rows, picture.height() - y));
    // A failed read and a short one end alike. Data beyond the last row is never asked for.
    if (stream.read(rows).value_or(0) < rows.size()) return error::data_corrupt;

    byte_view above = above_band;
    for (; !rows.empty(); rows = rows.subspan(row_size), ++y) {
      const std::span<std::uint8_t> samples = rows.subspan(1, row_size - 1);
      // Works in place and needs `above` already unfiltered, so the rows have to be taken strictly
      // from top to bottom.
      if (!unfilter_png_row(png_filter{rows.front()}, samples, above, pixel_size)) return error::data_corrupt;
      const std::span<pixel32> row = picture.row<pixel32>(y);
      convert_row(contents, samples, row);
      // Once one row has set the flag, later rows are not searched; rgb rows are opaque by
      // construction.
      if (!transparent && contents.header.type != png_color_type::rgb) transparent = has_transparent_pixel(row);
      above = samples;
    }
    // The next read overwrites the band, so its last row has to be saved first for the filters of
    // the row that follows.
    std::ranges::copy(above, above_band.begin());
  }
  return {};
}

// Example for a grey target: blue at half alpha over red blends to a brightest channel of about
// 128, while blending the brightest channels, 255 and 255, gives 255.
void lay_on_background(tbasicimage& picture, colorvalue background, int target_bits) {
  // A grey target blends the brightest channel of each, which is not the brightest channel of the blend.
  const auto as_seen = [&](pixel32 color) { return target_bits == 8 ? to_pixel32(brightest_channel(color)) : color; };
  const pixel32 under = as_seen(pixel_from_color(background));
  for (pixel32& pixel : picture.pixels<pixel32>().all()) {
    // The weight below is taken from `pixel`, because the grey version of a colour no longer
    // carries its alpha.
    const pixel32 over = as_seen(pixel);
    pixel = {blend_channel(under.blue, over.blue, pixel.alpha), blend_channel(under.green, over.green, pixel.alpha),
             blend_channel(under.red, over.red, pixel.alpha), alpha_opaque};
  }
}

result<stored_png_settings> decode_png(raster& image, byte_view bytes, colorvalue background) {
  const result<png_contents> contents = read_chunks(byte_reader(bytes));
  if (!contents) return contents.failure();
  // Has to stay ahead of the allocation, which goes by the size that the header merely claims.
  if (!has_enough_data(*contents)) return error::data_corrupt;

  tbasicimage picture = imagenew32(contents->header.size.width, contents->header.size.height);
  if (const status rows = read_rows(*contents, picture); !rows) return rows.failure();
  if (background != nocolor) lay_on_background(picture, background, image.bits());

  picture.info().formatname = "PNG";
  picture.info().settingstext = png_settings_text(contents->settings.values);
  // Describes the file, not the 32-bit picture: 8 for grey and palette, 24 for rgb.
  picture.info().sourcebits = pixel_size_of(contents->header.type) * png_sample_bits;
  // Up to here the target was only asked for its depth, so a corrupt file leaves it unchanged.
  if (const status delivery = deliver_picture(image, std::move(picture)); !delivery) return delivery.failure();
  return contents->settings;
}

}  // namespace

result<stored_png_settings> pngdecode(raster& image, byte_view bytes, colorvalue background) {
  if (!rasterinfo(image)) return error::task_failed;
  return guard_memory([&] {
    if (text_of(bytes).starts_with(png_signature)) return decode_png(image, bytes, background);
    byte_reader text(bytes);
    // The prefix is optional; without it the reader stays at the start and the whole input is
    // taken as base64.
    text.accept("b64:");
    return decode_png(image, base64decode(text.rest()), background);
  });
}

status pngread(raster& image, byte_view bytes, colorvalue background) {
  return pngdecode(image, bytes, background).outcome();
}

// Reads no further than the header, so it also answers for files that the decoder refuses. It
// takes raw PNG bytes only, not base64.
std::optional<extent> png_size(byte_view bytes) {
  byte_reader file(bytes);
  const result<png_header> header = read_header(file);
  if (!header) return std::nullopt;
  return header->size;
}

}  // namespace orvin
