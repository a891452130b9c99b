/*
 * Compares the JPEG writer and reader with libjpeg used directly. Written files go to libjpeg and
 * must come back close to the source, since JPEG loses detail, while the project's reader must
 * match libjpeg pixel for pixel. Other tests patch or cut the bytes of a good file to reach the
 * error paths, and two need the corpus of sample files.
 */
#include "imaging/codecs/jpeg/jpeg.h"

#include "imaging/codecs/codec_testing.h"

namespace orvin {
namespace {

using namespace std::string_view_literals;

tbasicimage gradient(extent size) {
  tbasicimage picture = imagenew32(size.width, size.height);
  // The slopes are gentle, so compression changes little, and stay within a byte up to 64x64: red
  // ends at 4 * 63 = 252 and blue at 250 - 189 = 61.
  for (int y = 0; y < size.height; ++y) {
    for (int x = 0; x < size.width; ++x) imagesetpixel(picture, {x, y}, rgba(4 * x, 100, 250 - 3 * y));
  }
  return picture;
}

TEST(jpeg_writer, writes_every_depth_so_that_libjpeg_sees_the_picture) {
  for (const int bits : {8, 24, 32}) {
    const tbasicimage source = image_at_depth(gradient({41, 30}), bits);
    const tstr8 file = written(jpegwrite(source, 100));
    EXPECT_LE(largest_difference(libjpeg_read(file), image_at_depth(source, 32)), 6) << bits;
    EXPECT_TRUE(same_pixels(decoded(file), libjpeg_read(file))) << bits;
  }
  EXPECT_EQ(jpegwrite(imagenew8(65501, 1)).outcome(), error::out_of_memory);
}

TEST(jpeg_writer, grows_its_output_without_losing_bytes) {
  dice random;
  tbasicimage noise = imagenew8(1200, 1200);
  // Random levels at quality 100 hardly compress: the 1,440,000 pixels give a file of over
  // 1,500,000 bytes, so room for one byte per pixel would not hold it.
  for (std::uint8_t& level : noise.bytes()) level = static_cast<std::uint8_t>(random.between(0, 255));
  const tstr8 file = written(jpegwrite(noise, 100));
  EXPECT_GT(file.length(), 1'500'000);
  EXPECT_LE(largest_difference(image_at_depth(libjpeg_read(file), 8), noise), 2);
}

TEST(jpeg_reader, reports_errors_without_printing_or_leaving) {
  const tstr8 sound = written(jpegwrite(gradient({64, 64})));
  tstr8 huge = sound;
  // FF C0 starts the frame header. Five bytes on, past marker, length and precision, lie height
  // and width, which both become 0x8000 = 32768.
  huge.settextat(static_cast<int>(sound.text_view().find("\xFF\xC0")) + 5, 4, "\x80\0\x80\0"sv);

  // libjpeg's default error handler prints to stderr and ends the process, so the capture must
  // span all the failing reads and the shortened file.
  testing::internal::CaptureStderr();
  EXPECT_EQ(outcome_of_reading(bytes_of("JFIF")), error::task_failed);
  EXPECT_EQ(outcome_of_reading(first_bytes(sound, 100)), error::task_failed);
  EXPECT_EQ(outcome_of_reading(huge), error::out_of_memory);
  // Losing the last 40 bytes is not an error: the part before the cut must decode as in the whole
  // file.
  const tbasicimage part = decoded(first_bytes(sound, sound.length() - 40));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(imagepixel32(part, {9, 9}), imagepixel32(decoded(sound), {9, 9}));
}

TEST(jpeg_reader, gives_up_on_a_file_of_endless_scans) {
  const auto progressive_file = [](int scans) {
    tstr8 file = written(jpegwrite(imagenew8(8, 8)));
    // C2 marks the frame as progressive, which permits many scans. The file is then cut at its
    // first scan, FF DA, and gets bare scan headers without data instead.
    file.setbyte(static_cast<int>(file.text_view().find("\xFF\xC0")) + 1, 0xC2);
    file.setlength(static_cast<int>(file.text_view().find("\xFF\xDA")));
    for (int scan = 0; scan < scans; ++scan) file.addtext("\xFF\xDA\0\x08\1\1\0\0\0\0"sv);
    return file;
  };
  EXPECT_EQ(outcome_of_reading(progressive_file(50)), status{});
  EXPECT_EQ(outcome_of_reading(progressive_file(500)), error::task_failed);
}

TEST(jpeg_reader, agrees_with_libjpeg_on_the_corpus) {
  SKIP_WITHOUT_CORPUS();
  for (const char* ending : {".jpg", ".jpeg"}) {
    for (const std::string& name : corpus_names("jpeg", ending)) {
      // CMYK pictures are checked against fixed numbers in the next test instead.
      if (name.ends_with("cmyk.jpg") || name.ends_with("app14.jpg")) continue;
      const tstr8 file = corpus_file(name);
      EXPECT_TRUE(same_pixels(decoded(file), libjpeg_read(file))) << name;
    }
  }
}

TEST(jpeg_reader, turns_inks_into_colours) {
  SKIP_WITHOUT_CORPUS();
  const tbasicimage inks = decoded(corpus_file("jpeg/pillow/pil_sample_cmyk.jpg"));
  EXPECT_EQ(imagepixel32(inks, {0, 0}), rgba(255, 13, 25));  // inks 0, 242, 230, 0
  // A channel is (255 - ink) * (255 - black) / 255, rounded to nearest: red is 13 * 26 / 255 =
  // 1.3, so 1, and blue is 45 * 26 / 255 = 4.6, so 5.
  EXPECT_EQ(imagepixel32(inks, {50, 50}), rgba(1, 4, 5));    // inks 242, 212, 210, 229
}

}  // namespace
}  // namespace orvin
