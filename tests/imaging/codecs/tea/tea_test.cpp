/*
 * Tests the TEA format, which stores a picture as a header followed by runs of four bytes: red,
 * green, blue and a count. Expected files are spelled out byte by byte, so the tests fix the
 * layout itself as well as the round trip. Files with odd or missing runs must still give a
 * picture of the stated size.
 */
#include "imaging/codecs/tea/tea.h"

#include "imaging/codecs/codec_testing.h"

namespace orvin {
namespace {

using namespace paint;
using namespace std::string_view_literals;

tstr8 tea_file(extent size, std::initializer_list<std::uint8_t> runs) {
  tstr8 file = str8fromtext("TEA1#");
  file.addint32(size.width);
  file.addint32(size.height);
  file.addbytes(runs);
  return file;
}

TEST(tea_writer, joins_pixels_into_runs_across_rows) {
  const tbasicimage mixed = picture_of(2, {red, rgba(255, 0, 0, 9), red, blue});
  // Alpha isn't stored, so the first three pixels form one run although it crosses into the second
  // row.
  EXPECT_EQ(written(teawrite(mixed, {.version = 1})), tea_file({2, 2}, {255, 0, 0, 3, 0, 0, 255, 1}));
  // A run holds at most 250 pixels: 600 = 250 + 250 + 100.
  EXPECT_EQ(written(teawrite(grey_image(30, std::vector(600, 7)), {.version = 1})),
            tea_file({30, 20}, {7, 7, 7, 250, 7, 7, 7, 250, 7, 7, 7, 100}));
  EXPECT_EQ(teawrite(imagenew(16, 1, 1), {}).outcome(), error::task_failed);
}

TEST(tea_header, carries_flags_and_values_in_version_2) {
  const tea_options options{.transparent = false, .syscolors = true, .value1 = 5, .value2 = -1};
  const tstr8 file = written(teawrite(imagenew24(3, 2), options));
  EXPECT_EQ(file.text_view(), "TEA2#\0\1\0\0\0\0\5\0\0\0\xFF\xFF\xFF\xFF\3\0\0\0\2\0\0\0\0\0\0\6"sv);

  const tea_header header = teaheader(file, 3).value();
  EXPECT_EQ(static_cast<const tea_options&>(header), options);
  // The second argument multiplies the size, so 3x2 is reported as 9x6.
  EXPECT_EQ((extent{header.width, header.height}), (extent{9, 6}));
  EXPECT_FALSE(decoded(file).info().transparent);
  EXPECT_TRUE(decoded(file).info().teaflag);

  // A version 2 file is accepted from 28 bytes, one more than its header takes, a version 1 file
  // from the 13 of its header.
  EXPECT_TRUE(teaheader(first_bytes(file, 28)));
  EXPECT_FALSE(teaheader(first_bytes(file, 27)));
  EXPECT_TRUE(teaheader(tea_file({1, 1}, {})));
  EXPECT_FALSE(teaheader(first_bytes(tea_file({1, 1}, {}), 12)));
  EXPECT_FALSE(teaheader(tea_file({1, -1}, {})));
}

TEST(tea_reader, copes_with_empty_surplus_and_missing_runs) {
  // The runs are green 0 times, red once, blue 255 times and a surplus one. Blue stops at the last
  // pixel, and the empty first run means there is no first colour.
  const tstr8 surplus = tea_file({1, 2}, {0, 255, 0, 0, 255, 0, 0, 1, 0, 0, 255, 255, 9, 9, 9, 9});
  EXPECT_EQ(pixels_of(decoded(surplus)), (pixel_list{red, blue}));
  EXPECT_EQ(teafirstcolor(surplus), nocolor);

  const tstr8 cut = tea_file({2, 1}, {10, 200, 30, 1, 1, 2, 3});
  tbasicimage grey = grey_image(2, {99, 99});
  ASSERT_TRUE(teatoimage(cut, grey));
  // The brightest channel, 200, becomes the grey level. The run without a count is dropped, and
  // the pixel it leaves unfilled is 0, not the old 99.
  EXPECT_EQ(bytes_of(grey), (std::vector{200, 0}));
  EXPECT_EQ(teafirstcolor(cut), rgbcolor(10, 200, 30));

  // 2^30 * 4 is 2^32, which would wrap to 0 in 32-bit arithmetic.
  EXPECT_EQ(outcome_of_reading(tea_file({1 << 30, 4}, {})), error::out_of_memory);
}

}  // namespace
}  // namespace orvin
