/*
 * Turns an animated cursor into a strip of cells, and joins finished cursor files into an animated
 * cursor. Reading has three stages: the chunks are gathered into one `ani_contents`, each icon is
 * decoded once into a strip of icons, and the cells of that strip are copied into a second strip
 * in the order of the steps. Writing nests chunks within chunks, and each one gets its size once
 * its data is there.
 */
#include "imaging/codecs/icon/ani.h"

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

#include "core/numbers.h"
#include "core/text/text.h"
#include "imaging/codecs/common/decoded.h"
#include "imaging/codecs/icon/ico.h"
#include "imaging/copy.h"

namespace orvin {
namespace {

constexpr int tag_size = 4;
constexpr int chunk_header_size = 8;
constexpr int animation_header_size = 36;
constexpr double milliseconds_a_jiffy = 16.666;
constexpr double jiffies_a_millisecond = 0.0600024;
// A lower bound for `delay_of`: a rate of 1 jiffy would give 17 ms and becomes 20, as does a rate
// of 0.
constexpr int shortest_delay = 20;

struct ani_contents {
  int step_count = 1;
  std::uint32_t rate = 0;               ///< jiffies a step
  std::vector<std::uint32_t> sequence;  ///< the icon of each step
  std::vector<std::uint32_t> rates;     ///< the jiffies of each step
  std::vector<byte_view> icons;
};

// Drops an incomplete number at the end: 10 bytes give two numbers. The reader is a copy, so the
// caller's position stays put.
std::vector<std::uint32_t> read_numbers(byte_reader chunk) {
  std::vector<std::uint32_t> numbers(chunk.size() / sizeof(std::uint32_t));
  for (std::uint32_t& number : numbers) number = chunk.u32le();
  return numbers;
}

status read_animation_header(byte_reader header, ani_contents& contents) {
  header.skip(2 * sizeof(std::uint32_t));  // its own size and the number of frames
  contents.step_count = header.i32le();
  header.skip(4 * sizeof(std::uint32_t));  // the size and the depth, which each icon tells for itself
  contents.rate = header.u32le();
  // `steps_of` converts the count to an unsigned size, where a negative one would turn into a huge
  // limit.
  if (contents.step_count <= 0) return error::data_corrupt;
  return {};
}

// These tags are followed directly by chunks and have no size of their own, so the loop in
// `read_contents` goes on right behind them.
bool is_list_type(std::string_view tag) {
  return tag == "acon" || tag == "info" || tag == "fram";
}

/// Lists are simply entered, since a chunk means the same wherever it stands and their sizes are often wrong.
result<ani_contents> read_contents(byte_view bytes) {
  byte_reader file(bytes);
  if (!file.accept("RIFF")) return error::unknown_format;
  const std::size_t riff_size = file.u32le();

  ani_contents contents;
  // The RIFF size counts from byte 8 but the position from byte 0, so the loop ends 8 bytes before
  // the stated end. A chunk that starts there could have a header but no data, so nothing is lost.
  while (file.position() < riff_size && file.remaining() >= chunk_header_size) {
    // Steps over the padding after a chunk of odd size, one byte at a time, since no tag looked
    // for here starts with a space or a control character.
    if (file.rest().front() <= ' ') {
      file.skip(1);
      continue;
    }
    const std::string tag = lowertext(file.text(tag_size));
    if (is_list_type(tag)) continue;
    const std::size_t size = file.u32le();
    if (tag == "list") continue;

    // The animation header is taken at its fixed 36 bytes whatever size it states; other chunks
    // are taken at their word. One that runs past the end stops the loop, and what was gathered
    // before it still counts.
    const byte_reader chunk = file.chunk(tag == "anih" ? animation_header_size : size);
    if (file.overrun()) break;
    if (tag == "anih" && !read_animation_header(chunk, contents)) return error::data_corrupt;
    if (tag == "seq ") contents.sequence = read_numbers(chunk);
    if (tag == "rate") contents.rates = read_numbers(chunk);
    if (tag == "icon") contents.icons.push_back(chunk.rest());
  }
  // `read_icons` takes the first icon without asking whether there is one, so an empty list has to
  // end here.
  if (contents.icons.empty()) return error::unknown_format;
  return contents;
}

/// The icon that each cell shows.
std::vector<std::uint32_t> steps_of(const ani_contents& contents) {
  std::vector<std::uint32_t> steps = contents.sequence;
  if (steps.empty()) {
    steps.resize(contents.icons.size());
    std::iota(steps.begin(), steps.end(), 0U);
  }
  // The count can shorten the sequence but not lengthen it: three icons without a sequence and a
  // count of 2 give steps 0 and 1. Without an animation header the count is 1, which leaves a
  // single step.
  steps.resize(std::min<std::size_t>(steps.size(), contents.step_count));
  return steps;
}

// A strip has one delay, so differing rates are averaged, rounding down: 5, 10 and 10 jiffies give
// 25 / 3 = 8, which is 133 ms. The sum has 64 bits because the rates are 32-bit values from the
// file.
int delay_of(const ani_contents& contents) {
  const std::vector<std::uint32_t>& rates = contents.rates;
  const std::uint64_t jiffies =
      rates.empty() ? contents.rate : std::accumulate(rates.begin(), rates.end(), std::uint64_t{0}) / rates.size();
  return std::max(round_to_int(static_cast<double>(jiffies) * milliseconds_a_jiffy), shortest_delay);
}

rect cell_area(std::size_t cell, extent size) {
  return rect::at({static_cast<int>(cell) * size.width, 0}, size);
}

/// Every icon as one cell of a strip, at the size and with the information of the first.
result<tbasicimage> read_icons(std::span<const byte_view> icons, transparency_as mode) {
  tbasicimage icon = imagenew32(1, 1);
  // The first icon is decoded ahead of the loop because the strip can't be made before its size is
  // known. The loop then finds it still in `icon` and doesn't decode it again.
  if (const status read = icoread(icon, icons.front(), mode); !read) return read.failure();
  const extent cell_size = icon.size();
  result<tbasicimage> strip = blank_picture(cell_size.width * std::ssize(icons), cell_size.height);
  if (!strip) return strip;
  copyanimationinfo(*strip, icon);

  for (std::size_t index = 0; index < icons.size(); ++index) {
    if (const status read = index == 0 ? status{} : icoread(icon, icons[index], mode); !read) return read.failure();
    // The source is the whole icon and the target one cell, so an icon of another size is
    // stretched to the first one's.
    copyarea(*strip, cell_area(index, cell_size), icon, imagerect(icon));
  }
  return strip;
}

result<tbasicimage> decode_ani(byte_view bytes, transparency_as mode) {
  const result<ani_contents> contents = read_contents(bytes);
  if (!contents) return contents.failure();
  const result<tbasicimage> icons = read_icons(contents->icons, mode);
  if (!icons) return icons.failure();

  const std::vector<std::uint32_t> steps = steps_of(*contents);
  const extent cell_size{icons->info().framewidth, icons->info().frameheight};
  result<tbasicimage> strip = blank_picture(cell_size.width * std::ssize(steps), cell_size.height);
  if (!strip) return strip;
  for (std::size_t cell = 0; cell < steps.size(); ++cell) {
    // A step that names an icon beyond the last keeps its cell as `blank_picture` made it, and the
    // later steps keep their places.
    if (steps[cell] >= contents->icons.size()) continue;
    copyarea(*strip, cell_area(cell, cell_size), *icons, cell_area(steps[cell], cell_size));
  }

  copyanimationinfo(*strip, *icons);
  strip->info().formatname = "ANI";
  strip->info().cells = static_cast<int>(steps.size());
  strip->info().delay = delay_of(*contents);
  return strip;
}

/// Appends a chunk whose data `write_data` appends. Icon files of our own always have an even size.
template <class function>
void write_chunk(tstr8& file, std::string_view tag, function&& write_data) {
  // Each call keeps its own start, which is what lets calls nest. An "anih" chunk that starts at
  // 12 ends at 12 + 8 + 36 = 56, so 56 - 12 - 8 = 36 goes over the zero at 16.
  const int start = file.length();
  file.addtext(tag);
  file.addint32(0);
  write_data();
  file.setint32(start + tag_size, file.length() - start - chunk_header_size);
}

}  // namespace

status aniread(raster& image, byte_view bytes, transparency_as mode) {
  return decode_into(image, [&] { return decode_ani(bytes, possible_in(image, mode)); });
}

tstr8 ani_from_cursors(std::span<const tstr8> cursors, int bits, int delay) {
  constexpr int frames_are_icons = 1;
  const auto count = static_cast<int>(cursors.size());
  // A delay of 100 ms gives 6 jiffies; very short ones are raised to 1.
  const int rate = std::max(round_to_int(delay * jiffies_a_millisecond), 1);

  tstr8 file;
  write_chunk(file, "RIFF", [&] {
    file.addtext("ACON");
    write_chunk(file, "anih", [&] {
      // Nine fields of 4 bytes make up the 36 of the header, in the order that
      // `read_animation_header` expects: the steps third, the rate eighth. Frames and steps are
      // both `count`, as no sequence is written and each cursor is shown once.
      for (const int field : {animation_header_size, count, count, 0, 0, bits, 0, rate, frames_are_icons}) {
        file.addint32(field);
      }
    });
    write_chunk(file, "LIST", [&] {
      file.addtext("fram");
      for (const tstr8& cursor : cursors) write_chunk(file, "icon", [&] { file.add(cursor); });
    });
  });
  return file;
}

}  // namespace orvin
