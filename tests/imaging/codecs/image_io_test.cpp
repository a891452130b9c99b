/*
 * Checks reading and writing through the calls that work with several picture formats, and the
 * choice of a bit depth by colour count. Most pictures are made in memory, written to bytes and
 * read back, so a test covers both directions. The targets start with another size, depth or set
 * of notes, which shows what a successful read replaces and what a failed one leaves.
 */
#include "core/encoding/base64.h"
#include "imaging/codecs/codec_testing.h"
#include "imaging/codecs/jpeg/jpeg.h"

namespace orvin {
namespace {

using namespace paint;

TEST(imageread, fills_an_image_of_any_depth_from_every_format_that_is_written) {
  const tbasicimage source = picture_of(3, {red, rgba(10, 200, 30), blue});
  for (const std::string format : {"BMP", "GIF", "PNG", "TEA"}) {
    const tstr8 file = written(imagewrite(source, "/some.folder/name." + format));
    const std::string as_text = "b64:" + base64encode(file).gettext();
    for (const int bits : {8, 24, 32}) {
      tbasicimage image = imagenew(bits, 9, 9);
      image.info() = {.settingstext = "stale", .cells = 3};
      // The 24-bit round reads the same file as base64 text behind "b64:", the other two read the
      // raw bytes, so both forms must give the same picture.
      ASSERT_TRUE(imageread(image, bits == 24 ? bytes_of(as_text) : byte_view(file))) << format;
      EXPECT_TRUE(same_pixels(image, image_at_depth(source, bits))) << format;
      EXPECT_EQ(image.info().formatname, format);
      EXPECT_EQ(image.info().cells, 1);
    }
  }
}

TEST(imageread, leaves_the_image_alone_when_it_fails) {
  const tstr8 file = written(imagewrite(imagenew24(4, 4), "png"));
  tbmp bitmap(24, 2, 2);
  EXPECT_EQ(imageread(bitmap, {}), error::unknown_format);
  EXPECT_EQ(imageread(bitmap, bytes_of("P6 1 1 255 abc")), error::unknown_format);
  EXPECT_EQ(imagereadfile(bitmap, "/no/such/picture.png"), error::file_not_found);
  {
    // While the lock is held the read must fail with task_failed. The inner scope releases it, and
    // the same read then succeeds and changes the size from 2x2 to 4x4.
    const auto lock = bitmap.lock();
    EXPECT_EQ(imageread(bitmap, file), error::task_failed);
  }
  EXPECT_EQ(bitmap.size(), (extent{2, 2}));
  EXPECT_TRUE(imageread(bitmap, file));
  EXPECT_EQ(bitmap.size(), (extent{4, 4}));
}

TEST(imageread, reads_or_refuses_every_file_of_the_corpus) {
  SKIP_WITHOUT_CORPUS();
  for (const std::string& name : corpus_names("")) {
    // A fresh image per file matters: a format name left by an earlier success would make a later
    // refusal look like a read.
    tbasicimage image = imagenew32(1, 1);
    const status outcome = imagereadfile(image, corpus_path(name));
    EXPECT_EQ(outcome.ok(), !image.info().formatname.empty()) << name;
  }
}

TEST(imagewrite, takes_the_first_pixel_of_a_transparent_image_as_the_key) {
  tbasicimage source = image_at_depth(picture_of(3, {red, blue, red}), 24);
  source.info().transparent = true;
  for (const char* format : {"bmp", "gif", "png"}) {
    const auto alphas = [&](const image_write_options& options) {
      std::vector<int> values;
      const tbasicimage image = decoded(written(imagewrite(source, format, options)), transparency_as::alpha);
      for (const pixel32 pixel : pixels_of(image)) values.push_back(pixel.alpha);
      return values;
    };
    // Without a key the first pixel, red, becomes transparent, so red, blue, red gives alphas 0,
    // 255, 0. An explicit blue key overrides that and turns the pattern round.
    EXPECT_EQ(alphas({}), (std::vector{0, 255, 0})) << format;
    EXPECT_EQ(alphas({.key = color_from_pixel(blue)}), (std::vector{255, 0, 255})) << format;
  }
}

TEST(imagewrite, chooses_the_jpeg_quality_by_the_name_and_refuses_other_names) {
  const tbasicimage source = distinct_colors(40);
  // The ending "jpeg" means quality 100 whatever the options ask, "jpg" obeys the given 20, and
  // "jif" without options matches the default of jpegwrite.
  EXPECT_EQ(written(imagewrite(source, "photo.jpeg", {.quality = 20})), written(jpegwrite(source, 100)));
  EXPECT_EQ(written(imagewrite(source, "photo.jpg", {.quality = 20})), written(jpegwrite(source, 20)));
  EXPECT_EQ(written(imagewrite(source, "jif")), written(jpegwrite(source)));
  // 65501 is one more than the longest side libjpeg accepts.
  EXPECT_EQ(imagewrite(imagenew8(65501, 1), "jpeg").outcome(), error::out_of_memory);
  EXPECT_EQ(imagewrite(source, "TIF").outcome(), error::unsupported_format);
}

TEST(suggestbits, counts_the_colours_of_the_area) {
  const tbasicimage colors = distinct_colors(300);
  for (const auto& [count, bits] : {std::pair{2, 1}, {3, 4}, {16, 4}, {17, 8}, {256, 8}, {257, 24}}) {
    // The right edge is inclusive, so columns 0 to count - 1 hold count colours; the parts of the
    // area outside the image add none. 16 colours still fit 4 bits, and the 17th needs 8.
    EXPECT_EQ(suggestbits(colors, {-5, -5, count - 1, 99}), bits) << count;
  }
  const tbasicimage fading = picture_of(3, {black, nothing, rgba(0, 0, 0, 9)});
  // The three pixels differ in alpha alone: they count as one colour here, and as three, hence 4
  // bits, when the last argument asks for alpha too.
  EXPECT_EQ(suggestbits(fading, imagerect(fading)), 1);
  EXPECT_EQ(suggestbits(fading, imagerect(fading), true), 4);
}

}  // namespace
}  // namespace orvin
