/*
 * Tests the PNG writer, its text chunks and the PNG reader against libpng and against files
 * assembled by hand. Pictures from the writer are decoded by libpng, and the reader gets files
 * from libpng, so a mistake shared by writer and reader can't hide. Small helpers split a file
 * into chunks or build one from raw chunk data, which lets tests set single bytes. Those
 * hand-built files carry a fixed 8-bit, non-interlaced header, and their rows must include the
 * filter byte that PNG puts in front of each row.
 */
#include "imaging/codecs/png/png.h"

#include <numeric>
#include <set>

#include "core/encoding/base64.h"
#include "core/encoding/compression.h"
#include "imaging/alpha.h"
#include "imaging/codecs/codec_testing.h"
#include "imaging/codecs/png/png_chunks.h"
#include "imaging/feather.h"

namespace orvin {
namespace {

using namespace std::string_literals;
using namespace paint;
using chunk_list = std::vector<std::pair<std::string, std::string>>;

chunk_list chunks_of(byte_view file) {
  chunk_list chunks;
  // Reading starts after the signature and goes on until pngreadchunk finds no further chunk, so
  // the list keeps the file's order and tests may pick chunks by index.
  byte_reader reader(file.subspan(png_signature.size()));
  while (const auto chunk = pngreadchunk(reader)) chunks.emplace_back(chunk->type, text_of(chunk->data));
  return chunks;
}

std::string chunk_types(byte_view file) {
  std::string types;
  for (const auto& chunk : chunks_of(file)) types += chunk.first + ' ';
  return types;
}

std::string packed(std::string_view rows) {
  // PNG image data is a zlib stream. The result is dereferenced unchecked, so a failed compression
  // has no error path here.
  return compressbuffer(bytes_of(rows))->gettext();
}

tstr8 png_file(extent size, png_color_type type, const chunk_list& chunks) {
  tstr8 header;
  add_big_endian(header, size.width);
  add_big_endian(header, size.height);
  // Depth 8 and the colour type, then compression, filter and interlace methods, all 0. Nothing
  // checks that the chunks suit the type, which the tests of unusual files depend on.
  header.addbytes({8, static_cast<std::uint8_t>(type), 0, 0, 0});
  tstr8 file = str8fromtext(png_signature);
  pngwritechunk(file, "IHDR", header);
  for (const auto& [name, data] : chunks) pngwritechunk(file, name, bytes_of(data));
  pngwritechunk(file, "IEND", {});
  return file;
}

tbasicimage judged(const raster& image, const png_settings& settings = {}) {
  // The picture as libpng sees it; value() stops a test whose file libpng can't read.
  return libpng_read(written(pngwrite(image, settings))).value();
}

TEST(png_writer, uses_a_palette_for_up_to_256_colours_with_their_alphas) {
  tbasicimage picture = distinct_colors(257);
  // Repeating the first colour in the last of 257 pixels leaves 256 colours, the most a palette
  // holds.
  picture.row<pixel32>(0)[256] = picture.row<pixel32>(0)[0];
  EXPECT_EQ(pngencode(picture)->bits, 8);
  EXPECT_EQ(chunk_types(written(pngwrite(picture))), "IHDR tEXt tEXt PLTE tRNS IDAT IEND ");
  EXPECT_TRUE(same_pixels(judged(picture), picture));

  // Alpha counts as part of a colour: this one change makes a 257th entry, so the writer must
  // leave the palette and store 32 bits.
  picture.row<pixel32>(0)[256].alpha = 9;
  EXPECT_EQ(pngencode(picture)->bits, 32);
  EXPECT_EQ(chunk_types(written(pngwrite(picture))), "IHDR tEXt tEXt IDAT IEND ");
  EXPECT_TRUE(same_pixels(judged(picture), picture));
}

TEST(png_writer, takes_alpha_from_the_image_or_the_mask_as_the_settings_say) {
  dice random;
  for (const int bits : {8, 24, 32}) {
    const tbasicimage source = speckled_image(random, bits, {37, 21}, white_color);
    tbasicimage expected = image_at_depth(source, 32);
    EXPECT_TRUE(same_pixels(judged(source), expected)) << bits;

    // Level 0 without a key drops the picture's own alpha, and all pixels come out opaque.
    imagesetalpha(expected, alpha_opaque);
    EXPECT_TRUE(same_pixels(judged(source, {.level = 0}), expected)) << bits;

    // This replaces the alphas of expected and keeps its colours. The mask's width 3 corresponds
    // to level 3 in the settings below.
    ASSERT_TRUE(makefeathermaskborder(source, expected, {.key = white_color, .width = 3, .border = true}));
    EXPECT_TRUE(same_pixels(judged(source, {.key = white_color, .level = 3, .border = true}), expected)) << bits;
  }
  // With full opacity throughout, the palette needs no tRNS chunk.
  EXPECT_EQ(chunk_types(written(pngwrite(imagenew24(1, 1)))), "IHDR tEXt tEXt PLTE IDAT IEND ");
  EXPECT_EQ(pngwrite(imagenew(16, 1, 1)).outcome(), error::task_failed);
}

TEST(png_writer, reduces_colours_without_making_or_losing_key_colours) {
  const struct {
    int reduction;
    colorvalue key;
    pixel32 before;
    pixel32 after;
  } cases[] = {
      {5, nocolor, rgba(200, 203, 50, 3), rgba(200, 200, 48, 5)},
      {5, nocolor, rgba(51, 51, 51, 0), rgba(50, 50, 50, 0)},
      {2, nocolor, rgba(99, 99, 99), rgba(98, 98, 98, 255)},
      {4, nocolor, rgba(255, 255, 0), rgba(252, 252, 0, 255)},
      {4, nocolor, rgba(255, 255, 255, 254), rgba(255, 255, 255, 252)},
      {4, nocolor, green, green},
      {4, nocolor, black, black},
      {1, nocolor, rgba(1, 1, 0), rgba(1, 1, 1)},
      {3, nocolor, rgba(255, 2, 3), rgba(254, 0, 0)},
      {5, nocolor, rgba(5, 0, 255), rgba(0, 0, 254)},
      {1, black_color, rgba(1, 1, 1), white},
      {5, rgbcolor(100, 100, 100), rgba(101, 102, 103), white},
      {5, rgbcolor(101, 102, 103), rgba(101, 102, 103), rgba(101, 102, 103, 0)},
  };
  // One pixel goes in and one comes out. With key 100, 100, 100 the near colour 101, 102, 103
  // turns white, since reduction must not create the key. When 101, 102, 103 is itself the key, it
  // keeps its exact value and gets alpha 0.
  for (const auto& [reduction, key, before, after] : cases) {
    EXPECT_EQ(pixels_of(judged(picture_of(1, {before}), {.key = key, .reduction = reduction})), pixel_list{after});
  }
}

/// The five filterings of an RGBA row, straight from their definitions, each behind its number.
std::vector<std::vector<int>> filterings(const raster& image, int y) {
  // Index counts bytes, four to a pixel. The test for negative values can't be left to the
  // division: -1 / 4 is 0 in C++, which would read the first pixel where PNG asks for zero.
  const auto sample = [&](int index, int row) -> int {
    const pixel32 pixel = index < 0 ? nothing : imagepixel32(image, {index / 4, row});
    return std::array{pixel.red, pixel.green, pixel.blue, pixel.alpha}[index & 3];
  };
  std::vector<std::vector<int>> rows{{0}, {1}, {2}, {3}, {4}};
  for (int i = 0; i < image.width() * 4; ++i) {
    const int left = sample(i - 4, y), above = sample(i, y - 1), corner = sample(i - 4, y - 1);
    const auto miss = [&](int value) { return std::abs(left + above - corner - value); };
    // Paeth picks the neighbour nearest to left + above - corner. With 10, 20 and 12 the estimate
    // is 18, the misses are 8, 2 and 6, and above wins. std::min returns the first of equals, so
    // the order left, above, corner is PNG's rule for ties.
    const int paeth = std::min({left, above, corner}, [&](int a, int b) { return miss(a) < miss(b); });
    const int guesses[] = {0, left, above, (left + above) / 2, paeth};
    // The filter number in front selects the guess. Differences wrap to a byte: 3 - 5 = -2 is
    // stored as 254.
    for (auto& row : rows) row.push_back((sample(i, y) - guesses[row.front()]) & 255);
  }
  return rows;
}

TEST(png_writer, filters_each_row_for_the_lowest_sum_of_bytes) {
  dice random;
  tbasicimage picture = imagenew32(75, 200);
  for (int y = 1; y < picture.height(); ++y) {
    // Each row draws its own slope and noise, so that different filters win in different rows.
    const int across = random.between(-1, 2), noise = random.pick({0, 1, 3, 255});
    for (int x = 0; x < picture.width(); ++x) {
      const auto level = [&] { return y + across * x + random.between(0, noise); };
      imagesetpixel(picture, {x, y}, rgba(level(), level(), level(), level()));
    }
  }

  std::vector<int> expected;
  std::set<int> filters;
  for (int y = 0; y < picture.height(); ++y) {
    // Adds the bytes as plain 0 to 255 values, so 254 counts as 254 and not as 2, and leaves out
    // the filter number in front.
    const auto sum = [](const std::vector<int>& row) { return std::accumulate(row.begin() + 1, row.end(), 0); };
    // On equal sums ranges::min keeps the first row, so the lowest filter number wins; the writer
    // has to break ties the same way.
    const std::vector<int> best = std::ranges::min(filterings(picture, y), {}, sum);
    expected.insert(expected.end(), best.begin(), best.end());
    filters.insert(best.front());
  }
  // Guards the test itself: unless all five filters win somewhere, the comparison below would
  // prove less than it seems to.
  ASSERT_EQ(filters.size(), 5U);

  const tstr8 file = written(pngwrite(picture));
  // Index 3 is IDAT after IHDR and two tEXt chunks. That holds because this picture has too many
  // colours for a palette, whose chunk would come in between.
  const tstr8 rows = written(decompressbuffer(bytes_of(chunks_of(file)[3].second)));
  EXPECT_EQ(std::vector<int>(rows.begin(), rows.end()), expected);
  EXPECT_TRUE(same_pixels(decoded(file), picture));
}

TEST(png_text, carries_the_program_and_the_clamped_settings) {
  const tstr8 file = written(pngwrite(imagenew24(2, 2), {.key = -1, .level = 150, .reduction = 9}));
  EXPECT_THAT(chunks_of(file)[1].second, testing::StartsWith("Software\0Orvin v1."s));
  // The text is key.level.reduction: 150 is cut to 100 and 9 to 5, while the key -1 passes
  // unchanged.
  EXPECT_EQ(chunks_of(file)[2].second, "kw.png.settings\0-1.100.5"s);
  EXPECT_EQ(decoded(file).info().settingstext, "-1.100.5");

  tbasicimage image;
  EXPECT_TRUE(pngdecode(image, file)->complete);
  // The keyword is found despite its leading space and different capitals. The text lacks a third
  // number, so reduction keeps its default and the settings count as incomplete.
  const chunk_list partial{{"tEXt", " KW.png.Settings\0 7.50"s}, {"IDAT", packed("\0\0"s)}};
  const auto stored = pngdecode(image, png_file({1, 1}, png_color_type::grey, partial));
  EXPECT_EQ(stored->values, (png_settings{.key = 7, .level = 50}));
  EXPECT_FALSE(stored->complete);
}

TEST(png_text, is_cleaned) {
  // Ends are trimmed and runs of spaces shrink to one, but the dropped tab doesn't join the spaces
  // around it, so two remain before c. Line feed and A1 stay; carriage return, 7F and A0 go.
  EXPECT_EQ(pngtextclean("  a  b \t c\r\n\x7F\xA0\xA1  "), "a b  c\n\xA1");
  tstr8 chunk;
  EXPECT_FALSE(pngwritetext(chunk, "   ", "text"));
  EXPECT_TRUE(pngwritetext(chunk, std::string(100, 'k'), " text"));
  byte_reader reader(chunk);
  // PNG limits a keyword to 79 bytes, so 21 of the 100 are cut. The text loses its leading space.
  EXPECT_EQ(text_of(pngreadchunk(reader)->data), std::string(79, 'k') + "\0text"s);
}

TEST(png_reader, reads_what_libpng_writes_at_every_depth) {
  dice random;
  for (const int bits : {8, 24, 32}) {
    const tbasicimage source = speckled_image(random, bits, {331, 250}, white_color);
    const tbasicimage image = decoded(libpng_write(source));
    EXPECT_TRUE(same_pixels(image, image_at_depth(source, 32)));
    // The original depth is remembered even though the image itself is decoded to 32 bits.
    EXPECT_EQ(image.info().sourcebits, bits);
    EXPECT_EQ(image.info().transparent, bits == 32);
    EXPECT_EQ(image.info().settingstext, "536870911.-1.0");
  }
}

TEST(png_reader, turns_each_colour_type_into_pixels) {
  using enum png_color_type;
  const auto two_pixels = [](png_color_type type, chunk_list chunks, const std::string& samples) {
    // The zero in front is the filter byte of the single row. The chunk name in small letters must
    // be accepted as IDAT, and it comes last because PLTE and tRNS must precede the data.
    chunks.emplace_back("idat", packed('\0' + samples));
    return pixels_of(decoded(png_file({2, 1}, type, chunks)));
  };
  EXPECT_EQ(two_pixels(grey_alpha, {}, "\1\2\3\4"), (pixel_list{orvin::rgba(1, 1, 1, 2), orvin::rgba(3, 3, 3, 4)}));
  EXPECT_EQ(two_pixels(grey, {{"tRNS", "\0\0"s}}, "\0\xFF"s), (pixel_list{nothing, white}));
  // The key is a 16-bit number, here 32767. Its low byte equals the sample 255, yet white stays
  // opaque, so the whole number must be compared.
  EXPECT_EQ(two_pixels(grey, {{"tRNS", "\x7F\xFF"}}, "\0\xFF"s), (pixel_list{black, white}));
  // The palette holds one full entry and a stray byte; index 1 has no entry and gives opaque
  // black.
  EXPECT_EQ(two_pixels(palette, {{"PLTE", "\xFF\0\0\1"s}}, "\0\1"s), (pixel_list{red, black}));
  // For plain RGB the tRNS key is ignored: black matches it and still comes out opaque.
  EXPECT_EQ(two_pixels(rgb, {{"tRNS", std::string(6, '\0')}}, "\0\0\0\0\0\xFF"s), (pixel_list{black, blue}));
}

TEST(png_reader, lays_the_picture_on_a_background) {
  const tstr8 file = libpng_write(picture_of(2, {rgba(200, 0, 0, 51), nothing}));
  tbasicimage image = imagenew32(1, 1);
  ASSERT_TRUE(pngread(image, file, rgbcolor(0, 100, 0)));
  // Alpha 51 is a fifth of 255: red is 200 / 5 = 40 and green 100 * 4 / 5 = 80.
  EXPECT_EQ(pixels_of(image), (pixel_list{rgba(40, 80, 0), rgba(0, 100, 0)}));
  EXPECT_TRUE(image.info().transparent);

  tbasicimage grey = imagenew8(1, 1);
  ASSERT_TRUE(pngread(grey, file, rgbcolor(0, 100, 0)));
  // Both colours become grey by their brightest channel before they are mixed: 200 / 5 + 100 * 4 /
  // 5 = 120. Mixing first would leave 80 as the brightest channel.
  EXPECT_EQ(bytes_of(grey), (std::vector{120, 100}));
}

TEST(png_reader, takes_base64_text_and_ignores_checksums_and_surplus_rows) {
  // The single row needs two bytes, filter 0 and sample 255. The megabyte after it would be rows
  // with the undefined filter 9, and must not matter.
  tstr8 file = png_file({1, 1}, png_color_type::grey, {{"IDAT", packed("\0\xFF"s + std::string(1 << 20, '\x09'))}});
  // The last byte belongs to the checksum of IEND, which thereby no longer matches.
  file.setbyte(file.length() - 1, 0);
  const std::string text = base64encode(file, 76).gettext();
  for (const std::string& form : {file.gettext(), text, "b64:" + text}) {
    tbasicimage image = imagenew24(5, 5);
    EXPECT_TRUE(pngread(image, bytes_of(form)));
    EXPECT_EQ(pixels_of(image), pixel_list{white});
  }
  tbasicimage image;
  // The prefix is case-sensitive.
  EXPECT_EQ(pngread(image, bytes_of("B64:" + text)), error::unknown_format);
}

TEST(png_reader, refuses_damaged_files_and_leaves_the_image_alone) {
  const auto grey_file = [](extent size, const std::string& data) {
    return png_file(size, png_color_type::grey, {{"IDAT", data}});
  };
  const std::string one_pixel = packed("\0\1"s);
  const tstr8 sound = grey_file({1, 1}, one_pixel);
  // The cuts drop the 12 bytes of IEND, or end inside IDAT, since signature and IHDR take 33
  // bytes. Filter 5 doesn't exist, and the '?' spoils zlib's closing checksum. 2^14 * 2^13 = 2^27
  // pixels pass the size limit and fail for lack of data, while one more row is out of memory.
  // 2^16 * 2^16 would wrap to 0 in 32 bits and must still be refused.
  const std::pair<tstr8, error> cases[] = {
      {first_bytes(sound, sound.length() - 12), error::data_corrupt},
      {first_bytes(sound, 45), error::data_corrupt},
      {grey_file({0, 1}, one_pixel), error::data_corrupt},
      {grey_file({1, 2}, one_pixel), error::data_corrupt},
      {grey_file({1, 1}, packed("\5\1")), error::data_corrupt},
      {grey_file({1, 1}, "no zlib stream"), error::data_corrupt},
      {grey_file({1, 1}, one_pixel.substr(0, one_pixel.size() - 1) + '?'), error::data_corrupt},
      {grey_file({1 << 14, 1 << 13}, one_pixel), error::data_corrupt},
      {grey_file({1 << 14, (1 << 13) + 1}, one_pixel), error::out_of_memory},
      {grey_file({1 << 16, 1 << 16}, one_pixel), error::out_of_memory},
      {png_file({1, 1}, png_color_type{5}, {{"IDAT", one_pixel}}), error::unsupported_format},
  };
  for (const auto& [file, failure] : cases) {
    tbasicimage image = picture_of(2, {red, blue});
    EXPECT_EQ(pngread(image, file), failure) << file.length();
    EXPECT_EQ(pixels_of(image), (pixel_list{red, blue}));
  }
}

TEST(png_reader, agrees_with_libpng_on_every_plain_8_bit_file_of_the_corpus) {
  SKIP_WITHOUT_CORPUS();
  // Offsets from the start of the file: 8 bytes of signature, 8 of chunk length and name and 8 of
  // width and height come before the depth.
  constexpr int depth_at = 24, color_type_at = 25, interlacing_at = 28;
  int compared = 0;
  for (const std::string& name : corpus_names("", ".png")) {
    if (name.starts_with("hostile/") || name.starts_with("png/x")) continue;
    SCOPED_TRACE(name);
    const tstr8 file = corpus_file(name);
    if (file.getbyte(depth_at) != 8 || file.getbyte(interlacing_at) != 0) {
      EXPECT_EQ(outcome_of_reading(file), error::unsupported_format);
      continue;
    }
    tbasicimage expected = libpng_read(file).value();
    // libpng applies a tRNS key to RGB pictures and this reader doesn't, so the alphas have to be
    // levelled before comparing.
    if (png_color_type{file.getbyte(color_type_at)} == png_color_type::rgb) imagesetalpha(expected, alpha_opaque);
    EXPECT_TRUE(same_pixels(decoded(file), expected));
    ++compared;
  }
  // Keeps the loop from passing because it skipped nearly everything.
  EXPECT_GT(compared, 60);

  for (const std::string& name : corpus_names("png", ".png")) {
    // Checksums are ignored, so this file must read well while the others named png/x must fail.
    const bool only_its_checksum_is_wrong = name == "png/xhdn0g08.png";
    if (!name.starts_with("png/x")) continue;
    EXPECT_EQ(outcome_of_reading(corpus_file(name)).ok(), only_its_checksum_is_wrong) << name;
  }
}

}  // namespace
}  // namespace orvin
