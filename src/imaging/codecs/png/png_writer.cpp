#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/encoding/compression.h"
#include "core/system/program.h"
#include "imaging/codecs/common/color_table.h"
#include "imaging/codecs/png/png.h"
#include "imaging/codecs/png/png_chunks.h"
#include "imaging/codecs/png/png_filters.h"
#include "imaging/feather.h"
#include "imaging/key_color.h"

namespace orvin {
namespace {

/// Rounds channels down to fewer values. The key colour and the five colours that are offered as keys stay exact, and
/// no other colour is allowed to become one of them.
class color_reducer {
public:
  color_reducer(int reduction, colorvalue key) : key_(key) {
    constexpr int last_dark_value = 50;
    for (int value = 0; value < 256; ++value) {
      const int step = value > last_dark_value ? reduction : reduction + 1;
      channel_[value] = static_cast<std::uint8_t>(value / step * step);
      alpha_[value] = channel_[value] == 0 ? static_cast<std::uint8_t>(reduction) : channel_[value];
    }
    alpha_[alpha_transparent] = alpha_transparent;
    alpha_[alpha_opaque] = alpha_opaque;
  }

  [[nodiscard]] pixel32 pngreducecolor(pixel32 pixel) const {
    const std::uint8_t alpha = alpha_[pixel.alpha];
    const colorvalue exact = color_from_pixel(pixel);
    if (exact == key_ || nudged_if_pure(exact) != exact) return pixel_from_color(exact, alpha);

    const colorvalue stepped = rgbcolor(channel_[pixel.red], channel_[pixel.green], channel_[pixel.blue]);
    if (stepped == key_) return pixel_from_color(key_ == white_color ? nudged_if_pure(key_) : white_color, alpha);
    return pixel_from_color(nudged_if_pure(stepped), alpha);
  }

private:
  /// White, black, red, green and blue moved to a neighbour; any other colour itself.
  static constexpr colorvalue nudged_if_pure(colorvalue color) {
    // In all five every channel is 0 or 255, which one test rules out for nearly every pixel of a photograph.
    constexpr colorvalue lowest_bits = 0x010101;
    if ((color & lowest_bits) * 255 != color) return color;
    switch (color) {
      case black_color: return rgbcolor(1, 1, 1);
      case white_color:
      case rgbcolor(255, 0, 0):
      case rgbcolor(0, 255, 0):
      case rgbcolor(0, 0, 255): return color & ~lowest_bits;
      default: return color;
    }
  }

  colorvalue key_;
  std::array<std::uint8_t, 256> channel_{};
  std::array<std::uint8_t, 256> alpha_{};
};

/// The pixels that the file is to hold, a row at a time: the image's colours, the alpha that the settings ask for, and
/// both reduced.
class output_rows {
public:
  /// Without a mask, the alpha is the image's own at level -1 and opaque otherwise.
  output_rows(const raster& image, const png_settings& settings, const std::optional<tbasicimage>& mask)
      : image_(image), mask_(mask), own_alpha_(settings.level == feather_copies_alpha), row_(image.width()) {
    if (settings.reduction > 0) {
      reducer_ = std::make_unique<color_reducer>(settings.reduction, keycolorfromcode(image, settings.key));
    }
  }

  [[nodiscard]] extent size() const { return image_.size(); }

  /// Valid until the next call.
  [[nodiscard]] std::span<const pixel32> row(int y) {
    const std::span<pixel32> row(row_);
    if (image_.bits() == 32) {
      std::ranges::copy(image_.row<pixel32>(y), row.begin());
    } else {
      with_pixels(image_, [&](auto pixels) {
        std::ranges::transform(pixels.row(y), row.begin(), [](auto pixel) { return to_pixel32(pixel); });
      });
    }
    if (mask_) {
      const std::span<const pixel8> alphas = mask_->row<pixel8>(y);
      for (std::size_t x = 0; x < row.size(); ++x) row[x].alpha = alphas[x];
    } else if (!own_alpha_) {
      for (pixel32& pixel : row) pixel.alpha = alpha_opaque;
    }
    if (reducer_) {
      for (pixel32& pixel : row) pixel = reducer_->pngreducecolor(pixel);
    }
    return row;
  }

private:
  const raster& image_;
  const std::optional<tbasicimage>& mask_;
  bool own_alpha_;
  std::unique_ptr<color_reducer> reducer_;
  std::vector<pixel32> row_;
};

struct indexed_picture {
  color_table palette;
  tbasicimage indices;
};

/// Nothing as soon as one colour too many is met, which in a photograph is within the first row or two.
std::optional<indexed_picture> index_colors(output_rows& rows) {
  indexed_picture picture{.indices = imagenew8(rows.size().width, rows.size().height)};
  for (int y = 0; y < rows.size().height; ++y) {
    auto target = picture.indices.row<pixel8>(y).begin();
    for (const pixel32 pixel : rows.row(y)) {
      const std::optional<std::uint8_t> index = picture.palette.intern(pixel);
      if (!index) return std::nullopt;
      *target++ = *index;
    }
  }
  return picture;
}

void write_head(tstr8& file, extent size, png_color_type type, const png_settings& settings) {
  file.addtext(png_signature);
  const int header = begin_png_chunk(file, "IHDR");
  add_big_endian(file, size.width);
  add_big_endian(file, size.height);
  file.addbytes({png_sample_bits, static_cast<std::uint8_t>(type)});
  file.addbytes({0, 0, 0});  // deflate, the five standard filters, no interlacing
  end_png_chunk(file, header);

  pngwritetext(file, "Software", std::string(programtitle) + " v" + std::string(program_version()));
  pngwritetext(file, png_settings_keyword, png_settings_text(settings));
}

void write_palette(tstr8& file, const color_table& palette) {
  const int start = begin_png_chunk(file, "PLTE");
  for (const pixel32 color : palette.colors()) file.addbytes({color.red, color.green, color.blue});
  end_png_chunk(file, start);
}

void write_palette_alphas(tstr8& file, const color_table& palette) {
  const int start = begin_png_chunk(file, "tRNS");
  for (const pixel32 color : palette.colors()) file.addbyte(color.alpha);
  end_png_chunk(file, start);
}

/// `fill_row(y, bytes)` supplies each row, which is filtered and compressed while it is still in the cache.
template <class function>
void write_image_data(tstr8& file, extent size, std::size_t pixel_size, function&& fill_row) {
  const int start = begin_png_chunk(file, "IDAT");
  png_row_filter filter(size.width, pixel_size);
  deflater stream(file);
  for (int y = 0; y < size.height; ++y) {
    fill_row(y, filter.next_row());
    stream.write(filter.filter_row());
  }
  stream.finish();
  end_png_chunk(file, start);
}

result<encoded_png> encode_png(const raster& image, const png_settings& settings) {
  std::optional<tbasicimage> mask;
  if (settings.key != nocolor || settings.level > 0) {
    mask = imagenew8(image.width(), image.height());
    const feather_options feather{.key = settings.key, .width = settings.level, .border = settings.border};
    if (!makefeathermaskborder(image, *mask, feather)) return error::task_failed;
  }

  output_rows rows(image, settings, mask);
  encoded_png png;
  if (const std::optional<indexed_picture> indexed = index_colors(rows)) {
    write_head(png.bytes, image.size(), png_color_type::palette, settings);
    write_palette(png.bytes, indexed->palette);
    if (mask || image.bits() == 32) write_palette_alphas(png.bytes, indexed->palette);
    write_image_data(png.bytes, image.size(), 1, [&](int y, std::span<std::uint8_t> bytes) {
      std::ranges::copy(indexed->indices.row_bytes(y), bytes.begin());
    });
  } else {
    png.bits = 32;
    write_head(png.bytes, image.size(), png_color_type::rgba, settings);
    write_image_data(png.bytes, image.size(), sizeof(pixel32), [&](int y, std::span<std::uint8_t> bytes) {
      copy_swapping_red_and_blue(std::as_bytes(rows.row(y)), std::as_writable_bytes(bytes));
    });
  }
  pngwritechunk(png.bytes, "IEND", {});
  return png;
}

}  // namespace

result<encoded_png> pngencode(const raster& image, const png_settings& settings) {
  if (!rasterinfo(image)) return error::task_failed;
  return guard_memory([&] { return encode_png(image, clamped(settings)); });
}

result<tstr8> pngwrite(const raster& image, const png_settings& settings) {
  result<encoded_png> png = pngencode(image, settings);
  if (!png) return png.failure();
  return std::move(png->bytes);
}

}  // namespace orvin
