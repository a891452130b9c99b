#include "formats.h"

#include <algorithm>
#include <initializer_list>
#include <stdexcept>

namespace orvin::artwork {
namespace {

/// Neutral, so that it does not show where a scaled copy blends it into an edge.
constexpr color key_color = {0x81, 0x80, 0x7f};
constexpr int longest_run = 250;

constexpr int cursor_side = 32;
constexpr int cursor_colors = 16;
constexpr int cursor_image_offset = 22;
constexpr int bitmap_header_size = 40;
constexpr int cursor_plane_sizes = cursor_side * cursor_side / 2 + cursor_side * cursor_side / 8;

/// Appends little-endian numbers of `size` bytes each.
void put(bytes& file, int size, std::initializer_list<int> values) {
  for (const int value : values) {
    for (int i = 0; i < size; ++i) file.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
  }
}

/// Entry 0 is black, which a clear pixel must have so that it leaves the screen as it is.
std::vector<color> cursor_palette(const picture& source) {
  std::vector<color> palette = {color{}};
  for (const auto& pixel : source.pixels) {
    if (pixel && std::find(palette.begin(), palette.end(), *pixel) == palette.end()) palette.push_back(*pixel);
  }
  if (palette.size() > cursor_colors) throw std::runtime_error("a cursor has at most 16 colours");
  palette.resize(cursor_colors);
  return palette;
}

/// Appends `bits` bits for each pixel of a cursor, rows from the bottom.
template <typename ValueOf>
void put_plane(bytes& file, const picture& source, int bits, ValueOf value_of) {
  for (int y = cursor_side - 1; y >= 0; --y) {
    for (int x = 0; x < cursor_side; ++x) {
      if (x * bits % 8 == 0) file.push_back(0);
      file.back() = static_cast<std::uint8_t>(file.back() << bits | value_of(source.pixels[y * cursor_side + x]));
    }
  }
}

}  // namespace

bytes tea_file(const picture& source) {
  if (source.pixels.front()) throw std::runtime_error("the top-left pixel must stay clear");
  bytes file = {'T', 'E', 'A', '1', '#'};
  put(file, 4, {source.width, source.height});
  std::optional<color> running;
  for (const auto& pixel : source.pixels) {
    if (pixel == key_color) throw std::runtime_error("a pixel has the colour that stands for clear");
    const color stored = pixel.value_or(key_color);
    if (stored != running || file.back() == longest_run) put(file, 1, {stored.red, stored.green, stored.blue, 0});
    running = stored;
    ++file.back();
  }
  return file;
}

bytes cursor_file(const picture& source) {
  if (source.width != cursor_side || source.height != cursor_side) throw std::runtime_error("a cursor is 32 x 32");
  const std::vector<color> palette = cursor_palette(source);

  bytes file;
  put(file, 2, {0, 2, 1});  // a cursor file with one image
  put(file, 1, {cursor_side, cursor_side, cursor_colors, 0});
  put(file, 2, {0, 1});  // the hot spot
  put(file, 4, {bitmap_header_size + cursor_colors * 4 + cursor_plane_sizes, cursor_image_offset});

  put(file, 4, {bitmap_header_size, cursor_side, 2 * cursor_side});  // the height counts the mask too
  put(file, 2, {1, 4});                                              // planes and bits a pixel
  put(file, 4, {0, cursor_plane_sizes, 0, 0, 0, 0});
  for (const color entry : palette) put(file, 1, {entry.blue, entry.green, entry.red, 0});

  put_plane(file, source, 4, [&](std::optional<color> pixel) {
    return std::find(palette.begin(), palette.end(), pixel.value_or(color{})) - palette.begin();
  });
  put_plane(file, source, 1, [](std::optional<color> pixel) { return pixel ? 0 : 1; });
  return file;
}

}  // namespace orvin::artwork
