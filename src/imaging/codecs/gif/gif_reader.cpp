/*
 * Decodes a GIF in two stages. The first walks the blocks and notes a frame for each image, whose
 * colour table and code stream are views into the file's bytes, so those must outlive the
 * contents. The second, once the sizes have passed the pixel limit, plays the frames in order into
 * a strip, one screen-sized cell a frame. A cell hands its pixels on to the next either before or
 * after its own frame is drawn, which is how a frame is kept or undone. The first frame settles
 * whether the picture counts as transparent.
 */
#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <vector>

#include "imaging/codecs/common/color_table.h"
#include "imaging/codecs/common/decoded.h"
#include "imaging/codecs/gif/gif.h"
#include "imaging/codecs/gif/gif_blocks.h"
#include "imaging/codecs/gif/lzw.h"

namespace orvin {
namespace {

constexpr int usual_delay = 100;
constexpr std::size_t table_entry_size = 3;

struct graphic_control {
  gif_disposal disposal = gif_disposal::keep;
  bool transparent = false;
  std::uint8_t index = 0;  ///< the transparent index, or else the colour that fills what is not drawn
  int delay = 0;
};

// The code stream starts at the minimum code size and runs to the end of the file; lzwdecode finds
// its real end by the empty sub-block.
struct gif_frame {
  graphic_control control;
  rect area;  ///< may reach beyond the screen
  row_order order = row_order::sequential;
  byte_view color_table;
  byte_view code_stream;
};

struct gif_contents {
  extent screen;
  byte_view global_table;
  std::vector<gif_frame> frames;
  std::int64_t total_delay = 0;
};

/// Empty when the flags announce none.
byte_view read_color_table(byte_reader& file, std::uint8_t flags) {
  if ((flags & gif_has_table) == 0) return {};
  return file.take(table_entry_size * (2U << (flags & gif_table_size_bits)));
}

// Other extensions, and a graphic control with too few bytes, give nothing, so a control read
// before them stays in force.
std::optional<graphic_control> read_extension(byte_reader& file) {
  if (file.u8() != gif_graphic_control) {
    skip_sub_blocks(file);
    return std::nullopt;
  }
  const std::vector<std::uint8_t> data = read_sub_blocks(file);
  if (data.size() < gif_graphic_control_size) return std::nullopt;

  byte_reader fields(data);
  const std::uint8_t flags = fields.u8();
  // Read as signed, so delays from 0x8000 up count as 0. It must be read ahead of the initializer,
  // since the index follows it in the data.
  const int delay = std::max<int>(fields.i16le(), 0);
  // Flags of 0x09 give disposal 2, which is clear, and a transparent index.
  return graphic_control{.disposal = static_cast<gif_disposal>(flags >> gif_disposal_shift & gif_disposal_bits),
                         .transparent = (flags & gif_has_transparent_index) != 0,
                         .index = fields.u8(),
                         .delay = delay};
}

/// A file that ends inside the descriptor simply has no further frame.
status read_frame(byte_reader& file, const graphic_control& control, gif_contents& contents) {
  // The braces make the reads run from left to right, in the order x, y, width and height of the
  // file.
  const point corner{file.u16le(), file.u16le()};
  const extent size{file.u16le(), file.u16le()};
  const std::uint8_t flags = file.u8();
  if (file.overrun()) return {};

  const byte_view local_table = read_color_table(file, flags);
  if (file.overrun()) return error::data_corrupt;

  contents.frames.push_back({.control = control,
                             .area = rect::at(corner, size),
                             .order = (flags & gif_interlaced) != 0 ? row_order::interlaced : row_order::sequential,
                             .color_table = local_table.empty() ? contents.global_table : local_table,
                             .code_stream = file.rest()});
  // The code stream was noted above without moving the reader, which now passes over it to the
  // next block.
  file.skip(1);  // the minimum code size
  skip_sub_blocks(file);
  return {};
}

// A control applies to the next image alone and is then reset. The trailer or an unknown
// introducer ends the walk without an error, so the frames found up to there are kept.
status read_blocks(byte_reader& file, gif_contents& contents) {
  graphic_control control;
  while (!file.at_end()) {
    const std::uint8_t introducer = file.u8();
    if (introducer == gif_image) {
      if (const status frame = read_frame(file, control, contents); !frame) return frame;
      control = {};
    } else if (introducer == gif_extension) {
      if (const std::optional<graphic_control> next = read_extension(file)) {
        control = *next;
        contents.total_delay += control.delay;
      }
    } else if (introducer != gif_padding) {
      break;
    }
  }
  return {};
}

result<gif_contents> read_contents(byte_view bytes) {
  if (bytes.size() < std::string_view("GIF89a").size()) return error::unexpected_error;
  byte_reader file(bytes);
  if (!file.accept("GIF")) return error::unknown_format;
  if (!file.accept("87a") && !file.accept("89a")) return error::data_corrupt;

  // A side of 0 becomes 1, as blank_picture needs.
  gif_contents contents{.screen = {std::max<int>(file.u16le(), 1), std::max<int>(file.u16le(), 1)}};
  const std::uint8_t flags = file.u8();
  file.skip(2);  // the background index and the aspect ratio
  contents.global_table = read_color_table(file, flags);
  if (file.overrun()) return error::data_corrupt;

  if (const status blocks = read_blocks(file, contents); !blocks) return blocks.failure();
  if (contents.frames.empty()) return error::data_corrupt;
  return contents;
}

/// Frames are decoded at their own size, whatever the screen's, so together they are held to the pixel limit too.
bool frames_within_limit(const gif_contents& contents) {
  std::int64_t pixels = 0;
  for (const gif_frame& frame : contents.frames) {
    pixels += std::int64_t{frame.area.width()} * frame.area.height();
    if (pixels > max_image_pixels) return false;
  }
  return true;
}

/// Plays an animation into a strip: each frame is drawn over what the frames before have left, in a cell of its own.
class gif_player {
public:
  gif_player(tbasicimage& strip, const gif_contents& contents, transparency_as mode)
      : strip_(strip.pixels<pixel32>()),
        screen_(rect::at({}, contents.screen)),
        frames_(contents.frames),
        as_alpha_(mode == transparency_as::alpha) {}

  /// Whether the animation is transparent, which its first frame decides.
  bool play() {
    for (int cell = 0; cell < std::ssize(frames_); ++cell) play_frame(cell);
    return transparent_;
  }

private:
  using frame_colors = std::array<pixel32, 256>;

  void play_frame(int cell) {
    const gif_frame& frame = frames_[cell];
    const std::vector<std::uint8_t> indices = lzwdecode(frame.code_stream, frame.area.size(), frame.order);
    const auto transparent_index = static_cast<char>(frame.control.index);
    // A transparent index that no pixel of the frame uses does not count.
    const bool has_holes = frame.control.transparent && text_of(indices).find(transparent_index) != std::string::npos;
    if (cell == 0) transparent_ = has_holes;

    // Without holes here or in the first frame, white keeps its full value, since nothing has to
    // be told apart from it.
    const bool white_is_reserved = has_holes || transparent_;
    frame_colors colors = colors_of(frame.color_table, white_is_reserved);
    pixel32 fill_color = as_alpha_ ? pixel32{} : opaque_white;
    // An opaque animation is cleared to the colour at the control's index, which is entry 0 for a
    // frame without a control. White is shifted there so that it does not pass for transparency.
    if (!white_is_reserved) putrgbnowhite(fill_color, colors[frame.control.index]);
    if (has_holes) colors[frame.control.index].alpha = alpha_transparent;

    // The first cell has nothing passed on to it. A later one starts as a copy of its predecessor,
    // whose rectangle is cleared here, so that the predecessor's own cell still shows it.
    if (cell == 0) {
      fill(cell, screen_, fill_color);
    } else if (frames_[cell - 1].control.disposal == gif_disposal::clear) {
      fill(cell, frames_[cell - 1].area, fill_color);
    }

    // A frame that is to be undone passes the cell on before it is drawn, so the next cell starts
    // without it; other frames pass it on afterwards.
    const bool restores = frame.control.disposal == gif_disposal::restore;
    if (restores) pass_on(cell);
    draw(cell, frame.area, indices, colors);
    if (transparent_ && has_holes && !as_alpha_) row(cell, screen_, 0).front() = opaque_white;
    if (!restores) pass_on(cell);
  }

  // Entries past the table's end are black, so that any index byte has a colour. The file stores
  // red, green, blue, and a pixel takes them in reverse.
  static frame_colors colors_of(byte_view table, bool white_is_reserved) {
    frame_colors colors;
    byte_reader entries(table);
    for (pixel32& color : colors) {
      const byte_view entry = entries.take(table_entry_size);
      color = entries.overrun() ? opaque_black : pixel32{entry[2], entry[1], entry[0], alpha_opaque};
      if (white_is_reserved) putrgbnowhite(color, color);
    }
    return colors;
  }

  /// The pixels of a cell that lie in row `y` of `area`, which is inside the screen.
  [[nodiscard]] std::span<pixel32> row(int cell, const rect& area, int y) const {
    return strip_.row(y).subspan(cell * screen_.width() + area.left, area.width());
  }

  void fill(int cell, const rect& area, pixel32 color) {
    const rect visible = intersection(area, screen_);
    if (visible.empty()) return;
    for (int y = visible.top; y <= visible.bottom; ++y) std::ranges::fill(row(cell, visible, y), color);
  }

  /// Makes a cell as it is now the start of the next one.
  void pass_on(int cell) {
    if (cell + 1 == std::ssize(frames_)) return;
    for (int y = 0; y <= screen_.bottom; ++y)
      std::ranges::copy(row(cell, screen_, y), row(cell + 1, screen_, y).begin());
  }

  /// Colours with alpha 0 are not drawn.
  void draw(int cell, const rect& area, byte_view indices, const frame_colors& colors) {
    const rect visible = intersection(area, screen_);
    if (visible.empty()) return;
    for (int y = visible.top; y <= visible.bottom; ++y) {
      // Rows of indices are as wide as the frame even where the screen cuts it off: a frame 20
      // wide at x = 90 on a screen of 100 draws 10 pixels a row and passes over 10 indices. The
      // corner is never negative, so nothing is cut at the left or top.
      auto index = indices.begin() + std::ptrdiff_t{y - area.top} * area.width();
      for (pixel32& pixel : row(cell, visible, y)) {
        const pixel32& color = colors[*index++];
        if (color.alpha != alpha_transparent) pixel = color;
      }
    }
  }

  pixel_view<pixel32> strip_;
  rect screen_;
  std::span<const gif_frame> frames_;
  bool as_alpha_;
  bool transparent_ = false;
};

int average_delay(const gif_contents& contents) {
  constexpr std::int64_t longest = std::numeric_limits<int>::max();
  // Divided before it is multiplied: 7 units over 3 frames give 2, or 20 milliseconds. An average
  // below one unit gives 0 and so the usual delay.
  const std::int64_t average = contents.total_delay / std::ssize(contents.frames) * gif_delay_unit;
  return average == 0 ? usual_delay : static_cast<int>(std::min(average, longest));
}

int source_bits(byte_view global_table) {
  return global_table.empty() ? 8 : index_bits_for(static_cast<int>(global_table.size() / table_entry_size));
}

result<tbasicimage> decode_gif(byte_view bytes, transparency_as mode) {
  const result<gif_contents> contents = read_contents(bytes);
  if (!contents) return contents.failure();
  // Checked ahead of any decoding, as lzwdecode sets aside memory for the size that a frame
  // claims.
  if (!frames_within_limit(*contents)) return error::out_of_memory;
  result<tbasicimage> strip =
      blank_picture(contents->screen.width * std::ssize(contents->frames), contents->screen.height);
  if (!strip) return strip;

  // Playing the animation draws the strip while this list is being evaluated, and its result is
  // the transparent flag.
  strip->info() = {.formatname = "GIF",
                   .transparent = gif_player(*strip, *contents, mode).play(),
                   .delay = average_delay(*contents),
                   .cells = static_cast<int>(contents->frames.size()),
                   .sourcebits = source_bits(contents->global_table),
                   .framewidth = contents->screen.width,
                   .frameheight = contents->screen.height};
  return strip;
}

}  // namespace

status gifread(raster& image, byte_view bytes, transparency_as mode) {
  return decode_into(image, [&] { return decode_gif(bytes, possible_in(image, mode)); });
}

}  // namespace orvin
