#include "core/containers/tvars8.h"

#include <gtest/gtest.h>

namespace orvin {
namespace {

TEST(tvars8, moves_a_name_to_the_end_when_it_is_set_again_in_any_case) {
  tvars8 store;
  store.setint("Zoom", 2);
  store.setbool("round", true);
  store.settext("k", "");
  store.settext("", "refused");
  store.setint("ZOOM", -3);
  EXPECT_EQ(store.exporttext().gettext(), "round: 1\r\nk: \r\nZOOM: -3\r\n");
  EXPECT_EQ(store.getint("zoom"), -3);
}

TEST(tvars8, tells_apart_names_that_hash_alike) {
  ASSERT_EQ(namehash("cat"), ('A' + 'T' * 16) * 10000);
  ASSERT_EQ(namehash("cat"), namehash("Bat"));
  tvars8 store;
  store.settext("cat", "1");
  store.settext("bat", "2");
  EXPECT_EQ(store.gettext("cat"), "1");
  EXPECT_EQ(store.gettext("bat"), "2");
  EXPECT_FALSE(store.exists("hat"));
}

TEST(tvars8, falls_back_only_for_an_absent_name) {
  tvars8 store;
  store.importtext("word: yes\ntwo: 2");
  EXPECT_EQ(store.getintdef("absent", 7), 7);
  EXPECT_EQ(store.getintdef("word", 7), 0);
  EXPECT_TRUE(store.getbooldef("absent", true));
  EXPECT_FALSE(store.getbooldef("word", true));
  EXPECT_TRUE(store.getbool("two"));
}

TEST(tvars8, imports_lines_without_trimming_them) {
  tvars8 store;
  store.settext("old", "gone");
  store.importtext("a: 1\r\nb:2\r\nc\r\n:x\r\n\r\ntime: 12:30\n name : value \rend:\nA: 9\r\n");
  EXPECT_EQ(store.exporttext().gettext(), "b: \r\ntime: 12:30\r\n name : value \r\nend: \r\nA: 9\r\n");
}

TEST(tvars8, imports_a_large_text_without_stalling) {
  std::string text;
  for (int number = 0; number < 100'000; ++number) text += "name" + std::to_string(number) + ": 1\r\n";
  tvars8 store;
  store.importtext(text + text);
  EXPECT_TRUE(store.exporttext().text_view() == text);
}

TEST(tvars8, can_be_set_from_its_own_texts) {
  tvars8 store;
  const std::string value(5000, 'v');
  store.settext("first", value);
  store.settext("second", "2");
  const tvars8::record entry = store.nextrecord(0).value_or(tvars8::record{});
  store.settext(entry.name, entry.value);
  EXPECT_EQ(store.exporttext().gettext(), "second: 2\r\nfirst: " + value + "\r\n");
}

}  // namespace
}  // namespace orvin
