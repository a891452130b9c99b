/*
 * Checks how a buffer's format is recognised from its leading bytes and when it is accepted as a
 * picture. A table pairs beginnings with format names, an empty name meaning that nothing was
 * recognised. The picture tests add base64 text, which is decoded before its content is looked at.
 */
#include "core/files/sniffer.h"

#include <gtest/gtest.h>

#include "core/encoding/base64.h"

namespace orvin {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view png_signature = "\x89PNG\r\n\x1A\n";

tstr8 as_base64_text(byte_view bytes) {
  return str8fromtext("b64:" + base64encode(bytes, 8).gettext());
}

TEST(sniffer, names_a_buffer_by_its_leading_bytes) {
  // Texts with zero bytes need the sv suffix, or they would end at the first zero. Several rows
  // are near misses, such as a signature one byte short.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"", ""},
      {"BM", "BMP"},
      {"bm", ""},
      {"jfif", "JPG"},
      {png_signature, "PNG"},
      {png_signature.substr(0, 7), ""},
      {"\0\0\1\0"sv, "ICO"},
      {"\0\0\2\0\1\0"sv, "ICO"},
      {"\0\0\1\0\0\0"sv, ""},
      {"\1\0\0\0"sv, "EMF"},
      {"RIFF....acon", "ANI"},
      {"RIFF....WAVE", "WAV"},
      {"RIFF....AVI ", ""},
      {"RIFF", ""},
      {"tea2#", "TEA"},
      {"\x78\x01", "ZIP"},
      {"Lxx", ""},
      {"{\\rtf1\\ansi", "RTF"},
  };
  for (const auto& [bytes, name] : cases) EXPECT_EQ(format_name(sniffformat(bytes_of(bytes))), name) << bytes;
}

TEST(sniffer, accepts_only_pictures_that_can_be_read) {
  const sniffed_picture gif = sniffpicture(bytes_of("GIF89a")).value_or(sniffed_picture{});
  EXPECT_EQ(gif.format, file_format::gif);
  // Nothing had to be decoded, so the caller's own buffer is the picture.
  EXPECT_FALSE(gif.decoded);
  EXPECT_FALSE(sniffpicture(bytes_of("P6 1 1 255")));
}

TEST(sniffer, looks_inside_base64_text_once) {
  const tstr8 text = as_base64_text(bytes_of(png_signature));
  const sniffed_picture picture = sniffpicture(text).value_or(sniffed_picture{});
  EXPECT_EQ(picture.format, file_format::png);
  EXPECT_EQ(picture.decoded, str8fromtext(png_signature));
  // This text is wrapped twice, and the inner layer is not unwrapped.
  EXPECT_FALSE(sniffpicture(as_base64_text(text)));
}

}  // namespace
}  // namespace orvin
