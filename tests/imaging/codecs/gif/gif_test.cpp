/*
 * Tests the reading and writing of GIF animations, and the LZW coder and palette builder beneath
 * them. gif_file assembles small files block by block, some of them damaged, and its strip method
 * decodes them to a flat pixel list. The frames of an animation become cells side by side in one
 * wide image, so in a one-row animation they simply follow each other in that list. For the corpus
 * and the writer, giflib serves as an independent judge.
 */
#include "imaging/codecs/gif/gif.h"

#include "imaging/codecs/codec_testing.h"
#include "imaging/codecs/common/palette.h"
#include "imaging/codecs/gif/lzw.h"

namespace orvin {
namespace {

using namespace paint;
using index_list = std::vector<std::uint8_t>;

/// Builds a file whose global table is red, green, blue, white.
class gif_file {
public:
  // 0x81 announces a global table of four colours, 2 to the power of 1 + 1. The zero after it
  // makes index 0, red, the background colour.
  explicit gif_file(extent screen) {
    bytes_.addtext("GIF89a");
    bytes_.addint16(screen.width);
    bytes_.addint16(screen.height);
    raw({0x81, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255});
  }

  // Must come before its frame, since it applies to the next one only. The delay is in hundredths
  // of a second.
  gif_file& control(int disposal, std::optional<std::uint8_t> transparent = {}, std::uint8_t delay = 0) {
    const auto flags = static_cast<std::uint8_t>(disposal << 2 | (transparent ? 1 : 0));
    return raw({'!', 0xF9, 4, flags, delay, 0, transparent.value_or(0), 0});
  }

  // A rect includes its right and bottom edges, so {0, 0, 1, 0} is two pixels wide and one high.
  // The closing 0 means no local table and no interlacing.
  gif_file& descriptor(const rect& area) {
    bytes_.addbyte(',');
    for (const int number : {area.left, area.top, area.width(), area.height()}) bytes_.addint16(number);
    return raw({0});
  }

  // The descriptor is appended while the arguments are evaluated, hence before the encoder adds
  // the pixel data behind it.
  gif_file& frame(const rect& area, const index_list& indices) {
    lzwencode(indices, descriptor(area).bytes_);
    return *this;
  }

  /// A frame of one row.
  gif_file& row(int left, const index_list& indices) {
    return frame(rect::at({left, 0}, {static_cast<int>(indices.size()), 1}), indices);
  }

  gif_file& raw(std::initializer_list<std::uint8_t> bytes) {
    bytes_.addbytes(bytes);
    return *this;
  }

  // The file ends after its last block, without a trailer, and the reader has to accept that.
  [[nodiscard]] const tstr8& bytes() const { return bytes_; }
  [[nodiscard]] pixel_list strip(transparency_as mode = transparency_as::white) const {
    return pixels_of(decoded(bytes_, mode));
  }

private:
  tstr8 bytes_;
};

constexpr std::uint8_t red_index = 0;

// The middle frame puts blue on the first two of three green pixels and the last one puts white on
// the first, so the second pixel tells what became of the blue: kept, cleared to the background
// red by 2, or put back to green by 3.
TEST(gif_reader, disposes_of_each_frame_as_its_control_says) {
  const auto third_cell = [](int disposal) {
    gif_file file({3, 1});
    file.row(0, {1, 1, 1}).control(disposal).row(0, {2, 2}).row(0, {3});
    const pixel_list strip = file.strip();
    return pixel_list(strip.begin() + 6, strip.end());
  };
  for (const int keeping : {0, 1, 4, 7}) EXPECT_EQ(third_cell(keeping), (pixel_list{white, blue, green}));
  EXPECT_EQ(third_cell(2), (pixel_list{white, red, green}));
  EXPECT_EQ(third_cell(3), (pixel_list{white, green, green}));
}

TEST(gif_reader, keeps_transparency_apart_from_white_in_every_frame) {
  gif_file file({3, 1});
  file.control(2, red_index).row(0, {1, 0, 3}).row(1, {3});
  // In this mode white stands for transparent, so real white moves to off-white. The top left
  // pixel is white too, although the alpha mode shows it to be green.
  EXPECT_EQ(file.strip(), (pixel_list{white, white, off_white, white, off_white, white}));
  EXPECT_EQ(file.strip(transparency_as::alpha), (pixel_list{green, nothing, off_white, nothing, off_white, nothing}));
  EXPECT_TRUE(decoded(file.bytes()).info().transparent);

  gif_file unused_index({2, 1});
  unused_index.control(0, red_index).row(0, {1, 3});
  EXPECT_EQ(unused_index.strip(), (pixel_list{green, white}));
  EXPECT_FALSE(decoded(unused_index.bytes()).info().transparent);
}

TEST(gif_reader, applies_a_control_to_one_frame_only) {
  gif_file file({1, 1});
  file.row(0, {1}).control(0, red_index, 30).row(0, {0}).row(0, {0});
  EXPECT_EQ(file.strip(), (pixel_list{green, green, red}));

  // The 30 hundredths of a second of the one frame with a delay, shared among three cells, give
  // 100 milliseconds.
  const tanimationinformation info = decoded(file.bytes()).info();
  EXPECT_EQ(info,
            (tanimationinformation{
                .formatname = "GIF", .delay = 100, .cells = 3, .sourcebits = 4, .framewidth = 1, .frameheight = 1}));
}

TEST(gif_reader, clips_frames_and_makes_unknown_indices_black) {
  gif_file file({2, 2});
  // Only the first column of this 3 by 3 frame lies on the screen: index 1 in its top row, and
  // below it 200, which the table of four colours does not have.
  file.frame({1, 0, 3, 2}, {1, 3, 3, 200, 3, 3, 3, 3, 3});
  EXPECT_EQ(file.strip(), (pixel_list{red, green, red, black}));
}

TEST(gif_reader, goes_on_behind_padding_and_keeps_what_a_cut_file_has) {
  gif_file file({2, 1});
  // Clear, 1, 1, end; then a sub-block too many, a stray zero, and a frame that breaks off after its first pixel.
  file.descriptor({0, 0, 1, 0}).raw({2, 2, 0x4C, 0x0A, 3, 9, 9, 9, 0, 0});
  // The byte holds the codes clear and 2. The missing pixel counts as index 0 and paints red over
  // the green of the frame before.
  file.descriptor({0, 0, 1, 0}).raw({2, 2, 0x14});
  EXPECT_EQ(file.strip(), (pixel_list{green, green, blue, red}));
}

TEST(gif_reader, refuses_what_is_no_picture_or_too_large) {
  const gif_file no_frame({1, 1});
  EXPECT_EQ(outcome_of_reading(no_frame.bytes()), error::data_corrupt);
  EXPECT_EQ(outcome_of_reading(first_bytes(no_frame.bytes(), 20)), error::data_corrupt);
  EXPECT_EQ(outcome_of_reading(bytes_of("GIF88a.......")), error::data_corrupt);
  EXPECT_EQ(outcome_of_reading(bytes_of("GIF89")), error::unexpected_error);
  EXPECT_EQ(outcome_of_reading(gif_file({8192, 8192}).row(0, {0}).row(0, {0}).row(0, {0}).bytes()),
            error::out_of_memory);
  // The screen is a single pixel, so here the size of the frame itself leads to the refusal.
  EXPECT_EQ(outcome_of_reading(gif_file({1, 1}).frame({0, 0, 65534, 65534}, {0}).bytes()), error::out_of_memory);
}

/// Expects a cell to show what giflib has of its frame. The white of a transparent animation is off-white.
void expect_frame(const tbasicimage& strip, int cell, const giflib_frame& frame) {
  const rect screen = rect::at({}, imagecells(strip).cell_size);
  const rect visible = intersection(rect::at(frame.corner, frame.pixels.size()), screen);
  for (int y = visible.top; y <= visible.bottom; ++y) {
    for (int x = visible.left; x <= visible.right; ++x) {
      const pixel32 expected = imagepixel32(frame.pixels, point{x, y} - frame.corner);
      const pixel32 actual = imagepixel32(strip, {cell * screen.width() + x, y});
      // A transparent pixel of the frame shows what earlier frames left, which giflib's single
      // frame does not tell, so it is not compared.
      if (actual == expected || expected.alpha == 0 || (expected == white && actual == off_white)) continue;
      FAIL() << "cell " << cell << " differs at " << point{x, y};
    }
  }
}

TEST(gif_reader, agrees_with_giflib_on_every_frame_of_the_corpus) {
  SKIP_WITHOUT_CORPUS();
  int compared = 0;
  for (const std::string& name : corpus_names("", ".gif")) {
    if (name.starts_with("hostile/")) continue;
    SCOPED_TRACE(name);
    const tstr8 file = corpus_file(name);
    const std::optional<giflib_animation> expected = giflib_read(file);
    if (!expected) continue;

    const tbasicimage strip = decoded(file, transparency_as::alpha);
    ASSERT_EQ(strip.info().cells, std::ssize(expected->frames));
    for (int cell = 0; cell < strip.info().cells; ++cell) expect_frame(strip, cell, expected->frames[cell]);
    ++compared;
  }
  EXPECT_GT(compared, 65);
}

TEST(gif_writer, writes_the_smallest_table_and_a_clean_ending) {
  constexpr int screen_flags_at = 10;
  // The low three bits n of the flags give a table of 2 to the power of n + 1 colours: 176 means 2
  // entries, 179 means 16 and 183 means 256.
  const std::pair<tbasicimage, int> cases[] = {
      {picture_of(1, {black}), 176},
      {picture_of(2, {black, white}), 176},
      {picture_of(2, {red, blue}), 179},
      {distinct_colors(255), 183},
  };
  for (const auto& [picture, flags] : cases) {
    const tstr8 file = written(gifwrite(picture));
    EXPECT_EQ(file.getbyte(screen_flags_at), flags);
    EXPECT_TRUE(same_pixels(giflib_read(file).value().frames.at(0).pixels, picture));
  }

  // Clear, index 1 and end in nine bits each; the end of the sub-blocks; the trailer.
  EXPECT_TRUE(
      written(gifwrite(picture_of(1, {black}))).text_view().ends_with(std::string_view("\x08\4\0\3\4\4\0;", 8)));
  EXPECT_EQ(gifwrite(imagenew8(65536, 1)).outcome(), error::unexpected_error);
}

TEST(gif_writer, fills_and_restarts_its_dictionary_as_giflib_expects) {
  dice random;
  // Random pixels repeat little, so 60000 of them use up the 4096 codes that GIF allows.
  for (const int colors : {2, 255}) {
    tbasicimage noise = imagenew8(300, 200);
    for (std::uint8_t& level : noise.bytes()) level = static_cast<std::uint8_t>(random.between(0, colors - 1));
    const tstr8 file = written(gifwrite(noise));
    EXPECT_TRUE(same_pixels(giflib_read(file).value().frames.at(0).pixels, image_at_depth(noise, 32)));
    EXPECT_TRUE(same_pixels(decoded(file), image_at_depth(noise, 32)));
  }
}

TEST(gif_writer, makes_a_looping_frame_of_each_cell_with_its_own_key) {
  constexpr pixel32 hole = rgba(255, 255, 255, 0);
  tbasicimage strip = picture_of(6, {red, white, blue, blue, rgba(9, 9, 9, 0), red});
  strip.info() = {.transparent = true, .delay = 129, .cells = 2};
  const auto frames = [&](const gif_write_options& options) {
    const tstr8 file = written(gifwrite(strip, options));
    EXPECT_THAT(file.gettext(), testing::HasSubstr("NETSCAPE2.0"));
    std::vector<pixel_list> lists;
    const giflib_animation animation = giflib_read(file).value();
    for (const giflib_frame& frame : animation.frames) {
      EXPECT_EQ(frame.delay, 12);
      lists.push_back(pixels_of(frame.pixels));
    }
    return lists;
  };
  // By default each cell's own first pixel is the key, red and then blue, and turns into a hole.
  // Real white becomes off-white to stay apart from holes, unless white itself is the key.
  const std::vector<pixel_list> by_first_pixel{{hole, off_white, blue}, {hole, rgba(9, 9, 9), red}};
  EXPECT_EQ(frames({}), by_first_pixel);
  EXPECT_EQ(frames({.local_tables = false}), by_first_pixel);
  EXPECT_EQ(frames({.key = white_color}), (std::vector<pixel_list>{{red, hole, blue}, {blue, rgba(9, 9, 9), red}}));
  EXPECT_EQ(frames({.use_alpha = true}), (std::vector<pixel_list>{{red, off_white, blue}, {blue, hole, red}}));
}

/// A code stream with a minimum code size of 2, of codes that are each given with their width, a byte a sub-block.
tstr8 code_stream(std::initializer_list<std::pair<int, int>> codes, std::uint8_t minimum_size = 2) {
  std::uint64_t bits = 0;
  int count = 0;
  // The exchange yields the old count, which is the shift for this code, and moves count past its
  // width. Codes are packed from the lowest bit up and must fit into 64 bits together.
  for (const auto& [code, width] : codes) bits |= std::uint64_t(code) << std::exchange(count, count + width);
  tstr8 stream = str8fromarray({minimum_size});
  for (; count > 0; count -= 8, bits >>= 8) stream.addbytes({1, static_cast<std::uint8_t>(bits)});
  return stream;
}

TEST(lzw, decodes_until_a_code_makes_no_sense) {
  // With a minimum size of 2, code 4 clears, 5 ends and 6 is the first free one. In the first case
  // 6 and 7 each arrive just before they are defined, so they repeat the last run plus its first
  // pixel, 1 1 and 1 1 1; after that codes are 4 bits wide. Elsewhere an end code, an unknown
  // code, a minimum size of 12 or the end of the data leaves the rest at 0.
  const std::pair<tstr8, index_list> cases[] = {
      {code_stream({{4, 3}, {1, 3}, {6, 3}, {7, 3}, {2, 4}}), {1, 1, 1, 1, 1, 1, 2}},
      {code_stream({{1, 3}, {2, 3}, {6, 3}, {5, 4}, {3, 4}}), {1, 2, 1, 2, 0, 0, 0}},
      {code_stream({{4, 3}, {1, 3}, {7, 3}, {1, 3}}), {1, 0, 0, 0, 0, 0, 0}},
      {code_stream({{4, 3}, {6, 3}, {1, 3}}), {0, 0, 0, 0, 0, 0, 0}},
      {code_stream({{2048, 12}, {9, 12}, {2050, 12}}, 11), {9, 9, 9, 0, 0, 0, 0}},
      {code_stream({{4096, 13}, {9, 13}}, 12), {0, 0, 0, 0, 0, 0, 0}},
  };
  for (const auto& [stream, indices] : cases) EXPECT_EQ(lzwdecode(stream, {7, 1}, row_order::sequential), indices);
}

TEST(lzw, puts_interlaced_rows_in_their_places) {
  tstr8 stream;
  // Each index names its row, in the order of the four passes: 0 and 8, then 4, then 2 and 6, then
  // the odd rows.
  lzwencode(index_list{0, 8, 4, 2, 6, 1, 3, 5, 7, 9}, stream);
  EXPECT_EQ(lzwdecode(stream, {1, 10}, row_order::interlaced), (index_list{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST(palette_builder, coarsens_the_picture_until_it_fits_and_spares_the_key) {
  tbasicimage picture = distinct_colors(300);
  // Rounding down to multiples of 11 turns the reds 0 to 255 into 24 values and the green 3 into
  // 0; the key takes one more entry. Red 25 thus becomes 22.
  EXPECT_EQ(collectpalette(picture, white_color, 256).count(), 1 + 24);
  EXPECT_EQ(imagepixel32(picture, {25, 0}), rgba(22, 0, 77));

  tbasicimage dark = picture_of(4, {rgba(3, 3, 3, 7), black, rgba(4, 4, 4), rgba(5, 5, 5)});
  // 3, 4 and 5 would merge into black, which is the key, and so become 1 instead.
  EXPECT_EQ(collectpalette(dark, black_color, 2).count(), 2);
  EXPECT_EQ(pixels_of(dark), (pixel_list{rgba(1, 1, 1, 7), black, rgba(1, 1, 1), rgba(1, 1, 1)}));

  tbasicimage primaries = picture_of(3, {red, green, blue});
  EXPECT_EQ(collectpalette(primaries, nocolor, 2).count(), 2);
  EXPECT_EQ(pixels_of(primaries), (pixel_list{red, rgba(0, 240, 0), rgba(0, 240, 0)}));
}

}  // namespace
}  // namespace orvin
