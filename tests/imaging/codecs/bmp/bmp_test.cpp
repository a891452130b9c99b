/*
 * Feeds the reader hand-made files, damaged ones and a corpus of reference pictures, and checks
 * the layout of what the writer makes. bmp_file joins a fixed header, a palette and the pixel data
 * of a test; decoded or outcome_of_reading then runs the reader on the bytes. The writer's file is
 * checked at fixed offsets and then decoded again.
 */
#include "imaging/codecs/bmp/bmp.h"

#include <map>

#include "imaging/codecs/codec_testing.h"

namespace orvin {
namespace {

using namespace paint;

/// With a palette of red and blue.
tstr8 bmp_file(extent size, int bits, int compression, std::initializer_list<std::uint8_t> data) {
  tstr8 file = str8fromtext("BM");
  // Two letters, these 13 numbers and 8 palette bytes make the 62 bytes named as the data offset,
  // so a longer header must change that number too. A negative height means rows from the top
  // down.
  for (const int field : {0, 0, 62, 40, size.width, size.height, 1 | bits << 16, compression, 0, 0, 0, 2, 0}) {
    file.addint32(field);
  }
  file.addbytes({0, 0, 255, 0, 255, 0, 0, 0});
  file.addbytes(data);
  return file;
}

TEST(bmp_reader, takes_the_fourth_byte_as_alpha_unless_it_is_zero_throughout) {
  EXPECT_EQ(pixels_of(decoded(bmp_file({1, 2}, 32, 0, {255, 0, 0, 0, 0, 255, 0, 0}))), (pixel_list{green, blue}));
  EXPECT_EQ(pixels_of(decoded(bmp_file({1, -2}, 32, 0, {0, 0, 0, 0, 3, 2, 1, 4}))),
            (pixel_list{nothing, rgba(1, 2, 3, 4)}));
}

TEST(bmp_reader, keeps_runs_inside_the_picture) {
  // The run of 200 pixels is cut to the three of the bottom row. After the line end, a jump skips
  // one pixel, which stays transparent, and three literal pixels follow: index 1 is blue, 9 lies
  // outside the palette and gives black, and the last has no room. The final jump leads far
  // outside.
  const tstr8 file = bmp_file({3, 2}, 4, 2, {200, 0x01, 0, 0, 0, 2, 1, 0, 0, 3, 0x19, 0x10, 0, 2, 255, 255});
  EXPECT_EQ(pixels_of(decoded(file)), (pixel_list{nothing, blue, black, red, blue, red}));
}

TEST(bmp_reader, refuses_what_it_cannot_read) {
  EXPECT_EQ(outcome_of_reading(bytes_of("BM")), error::data_corrupt);
  EXPECT_EQ(outcome_of_reading(bmp_file({1, 2}, 8, 0, {0, 0, 0, 0})), error::data_corrupt);
  EXPECT_EQ(outcome_of_reading(bmp_file({4, 2}, 8, 1, {4, 0, 0, 0, 0, 4, 1})), error::data_corrupt);
  EXPECT_EQ(outcome_of_reading(bmp_file({1, 1}, 7, 0, {0, 0, 0, 0})), error::unsupported_format);
  // The smallest int has no positive counterpart, so this height cannot simply be negated.
  EXPECT_EQ(outcome_of_reading(bmp_file({1, std::numeric_limits<int>::min()}, 8, 1, {0, 1})), error::out_of_memory);
}

TEST(bmp_reader, matches_the_reference_pictures_of_the_suite) {
  SKIP_WITHOUT_CORPUS();
  const std::map<std::string, std::vector<std::string>> files_by_reference{
      {"pal1", {"g/pal1", "g/pal1wb"}},
      {"pal1bg", {"g/pal1bg"}},
      {"pal4", {"g/pal4", "g/pal4rle"}},
      {"pal8",
       {"g/pal8", "g/pal8-0", "g/pal8os2", "g/pal8rle", "g/pal8topdown", "g/pal8v4", "g/pal8v5", "q/pal8offs",
        "q/pal8os2sp", "q/pal8os2v2", "q/pal8os2v2-16", "q/pal8oversizepal"}},
      {"pal8nonsquare-e", {"g/pal8nonsquare"}},
      {"pal8w124", {"g/pal8w124"}},
      {"pal8w125", {"g/pal8w125"}},
      {"pal8w126", {"g/pal8w126"}},
      {"rgb16", {"g/rgb16"}},
      {"rgb16-565", {"g/rgb16-565", "g/rgb16-565pal"}},
      {"rgb24",
       {"g/rgb24", "g/rgb24pal", "g/rgb32", "g/rgb32bf", "q/rgb24largepal", "q/rgb24prof", "q/rgb32-111110",
        "q/rgb32bf-xbgr", "q/rgb32h52"}},
  };
  // Counts the files of the g directory, so that the test fails when one is there that the table
  // does not list.
  std::size_t good_files = 0;
  for (const auto& [reference, names] : files_by_reference) {
    const tbasicimage expected = libpng_read(corpus_file("bmp/html/" + reference + ".png")).value();
    for (const std::string& name : names) {
      EXPECT_LE(largest_difference(decoded(corpus_file("bmp/" + name + ".bmp")), expected), 1) << name;
      good_files += name.starts_with("g/") ? 1 : 0;
    }
  }
  EXPECT_EQ(good_files, corpus_names("bmp/g").size());
}

TEST(bmp_writer, stores_32_bits_from_the_bottom_up_and_declares_the_alpha) {
  const tbasicimage picture = picture_of(1, {rgba(1, 2, 3, 4), rgba(5, 6, 7, 8)});
  const tstr8 file = written(bmpwrite(picture));
  constexpr int size_at = 2, data_offset_at = 10, bits_at = 28, alpha_mask_at = 66;
  EXPECT_EQ(file.getint32(size_at), file.length());
  EXPECT_EQ(file.getint16(bits_at), 32);
  EXPECT_EQ(file.getint32(alpha_mask_at), static_cast<int>(0xFF000000));
  // 99 is more than the file has left, so this also shows that nothing follows the eight pixel
  // bytes.
  EXPECT_EQ(tstr8(file.slice(file.getint32(data_offset_at), 99)), str8fromarray({7, 6, 5, 8, 3, 2, 1, 4}));
  EXPECT_TRUE(same_pixels(decoded(file), picture));
}

}  // namespace
}  // namespace orvin
