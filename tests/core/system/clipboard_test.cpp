/*
 * Checks that text put on the clipboard comes back unchanged, that other programs see it as
 * Unicode, and that a copied picture replaces it. Each test creates a test host first.
 */
#include "core/system/clipboard.h"

#include <gmock/gmock.h>

#include <numeric>

#include "platform/display/clipboard.h"
#include "support/worlds/test_host.h"

namespace orvin {
namespace {

TEST(clipboard_text, comes_back_byte_for_byte) {
  const test_host host;
  std::string every_byte(256, '\0');
  std::iota(every_byte.begin(), every_byte.end(), '\0');
  // An empty text must come back as a text, not as the absence of one.
  for (const std::string& text : {every_byte + "\r\n", std::string()}) {
    EXPECT_TRUE(clipsetbytes(bytes_of(text)));
    EXPECT_EQ(clipgettext(), text);
  }
}

TEST(clipboard_text, is_unicode_for_other_programs) {
  const test_host host;
  clipsettext("caf\xE9");
  EXPECT_EQ(platform::clipboard_text(), "caf\u00e9");
  ASSERT_TRUE(platform::set_clipboard_text("\u20ac \u65e5"));
  // The euro sign has a place in Windows-1252, 0x80; the other character has none and becomes "?".
  EXPECT_EQ(clipfetchtext(), "\x80 ?");
}

TEST(clipboard_text, is_gone_once_a_picture_was_copied) {
  const test_host host;
  clipsettext("words");
  const platform::bitmap picture = {{1, 1}, {1, 2, 3, 4}};
  ASSERT_TRUE(platform::set_clipboard_picture(picture.view()));
  EXPECT_FALSE(cliphastext());
  EXPECT_EQ(clipgettext(), std::nullopt);
}

}  // namespace
}  // namespace orvin
