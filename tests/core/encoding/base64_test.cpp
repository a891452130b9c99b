#include "core/encoding/base64.h"

#include <gtest/gtest.h>

namespace orvin {
namespace {

using text_pair = std::pair<std::string_view, std::string_view>;

TEST(base64, agrees_with_rfc_4648) {
  const text_pair cases[] = {{"", ""},        {"f", "Zg=="},          {"fo", "Zm8="},
                             {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}, {"\xFB\xFF\xFE", "+//+"}};
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(base64encode(bytes_of(bytes)).gettext(), text);
    EXPECT_EQ(base64decode(bytes_of(text)).gettext(), bytes);
  }
}

TEST(base64, ends_a_line_after_the_group_that_fills_it) {
  EXPECT_EQ(base64encode(bytes_of("foofoofoofoo"), 5).gettext(), "Zm9vZm9v\r\nZm9vZm9v\r\n");
}

TEST(base64, decodes_what_it_can) {
  const text_pair cases[] = {{"TWFu\r\nTWE=", "ManMa"}, {"TW F\xFFu\r\n", "Man"}, {"TQ", "M"}, {"T", "L"},
                             {"TWFuT", "Man"},          {"TQ==TWFu", "M"},        {"=TQ", ""}};
  for (const auto& [text, bytes] : cases) EXPECT_EQ(base64decode(bytes_of(text)).gettext(), bytes) << text;
  EXPECT_EQ(base64decodeat(bytes_of("xxxxTWFu"), 5).gettext(), "Man");
  EXPECT_TRUE(base64decodeat(bytes_of("TWFu"), 99).isempty());
}

}  // namespace
}  // namespace orvin
