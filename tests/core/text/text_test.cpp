/*
 * Fixes the edge cases of the text helpers and the display code page. Positions in text mostly
 * count from 1, out-of-range bounds are tolerated, and letter case is an ASCII matter although the
 * bytes reach up to 255. The code page tests convert to UTF-8 and back, where a question mark
 * replaces what has no display character.
 */
#include "core/text/text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/numbers.h"
#include "core/text/codepage.h"

namespace orvin {
namespace {

using namespace std::string_view_literals;
using testing::ElementsAre;

TEST(text, parts_tolerate_any_bounds) {
  // A start below 1 is moved to 1 without shortening the count, so three characters still come
  // back. The same holds for deletetext with a start of 0.
  EXPECT_EQ(copytext("abcd", min_int, 3), "abc");
  EXPECT_EQ(copytext("abcd", 3, max_int), "cd");
  EXPECT_EQ(copytext("abcd", 9, 1), "");
  EXPECT_EQ(copytextzero("abcd", 1, -1), "");
  // charat counts from 0, while charpos below gives positions from 1.
  EXPECT_EQ(charat("ab", 0), 'a');
  EXPECT_EQ(charat("ab", 3), '\0');
  EXPECT_EQ(charpos("abb", 'b'), 2);
  EXPECT_EQ(textfromchars("ab\0c"sv, 4), "ab");

  std::string text = "abcd";
  deletetext(text, 9, 1);
  deletetext(text, 2, -1);
  deletetext(text, 0, 2);
  EXPECT_EQ(text, "cd");
}

TEST(text, only_ascii_letters_have_a_case) {
  EXPECT_EQ(uppertext("a\xE9z{"), "A\xE9Z{");
  EXPECT_EQ(namecase("hELLO wORLD-3RD"), "Hello World-3rd");
  // These bytes are the small and capital form of one accented letter, and they stay different.
  EXPECT_FALSE(sametextnocase("\xE9", "\xC9"));
  EXPECT_LT(comparetextnocase("a", "B"), 0);
  EXPECT_LT(comparetextnocase("AB", "abc"), 0);
  // Bytes compare as unsigned values. As signed chars, 0xE9 would be negative and sort before the
  // letter.
  EXPECT_LT(comparetextnocase("z", "\xE9"), 0);
  EXPECT_EQ(withoutcontrolchars("a\t\xE9\n "), "a\xE9 ");
}

TEST(text, knows_an_address_by_its_scheme) {
  EXPECT_TRUE(isurl("HTTPS://a.example", false));
  // One slash is missing, which the flag does not excuse; it admits only mailto here.
  EXPECT_FALSE(isurl("http:/", true));
  EXPECT_FALSE(isurl("mailto:a", false));
  EXPECT_TRUE(isurl("mailto:a", true));
}

TEST(text, finds_extensions) {
  EXPECT_EQ(dotext("/a/Shot 12:30:05.tar.PNG"), "PNG");
  EXPECT_EQ(dotext("/a.b/c"), "");
  EXPECT_EQ(stripext("/a.b/c"), "/a");
  EXPECT_EQ(dotextkeep("png"), "png");
  EXPECT_EQ(dotextkeep("a."), "");
  // The query after the question mark is left out before the dot is looked for, and a dot in the
  // host name does not count.
  EXPECT_EQ(typeextlower("http://a.example/b.PNG?size=2"), "png");
  EXPECT_EQ(typeext_upper("http://a.example/b"), "");
}

TEST(text, knows_four_line_ends) {
  EXPECT_THAT(split_lines("a\r\nb\n\r\nc"), ElementsAre("a", "b", "", "c"));
  // A lone carriage return ends a line too, but an end at the very end of the text opens no
  // further line.
  EXPECT_THAT(split_lines("x\r\ry\n"), ElementsAre("x", "", "y"));
  EXPECT_THAT(split_lines(""), ElementsAre());
  EXPECT_EQ(firstline("\na"), "");
  EXPECT_EQ(firstfilledline("\r\n\n a\nb"), " a");
  EXPECT_EQ(firstlines("a\nb\nc", 2), "a\r\nb\r\n");
  EXPECT_EQ(firstlines("a", -1), "");
}

TEST(text, reads_the_fields_of_a_list) {
  const auto fields_of = [](std::string_view list) {
    std::vector<std::string_view> fields;
    // The loop tests whether there is a field, not whether it has text, so empty fields do not
    // stop it.
    for (field_reader reader(list, ';'); const auto field = reader.nextfield();) fields.push_back(*field);
    return fields;
  };
  EXPECT_THAT(fields_of("png;;gif;"), ElementsAre("png", "", "gif"));
  EXPECT_THAT(fields_of(";"), ElementsAre(""));
  EXPECT_THAT(fields_of(""), ElementsAre());
}

TEST(text, drops_repeated_lines) {
  // Lines are compared without case and the first spelling stays. Empty lines are treated alike:
  // the second one goes.
  EXPECT_EQ(uniquelines("B\n\na\nb\n\nA", {}), "B\r\n\r\na\r\n");
  EXPECT_EQ(uniquelines("B\n\na\nb\n\nA", {.drop_empty = true, .sorted = true}), "a\r\nB\r\n");
}

TEST(codepage, carries_every_display_character_through_utf8) {
  EXPECT_EQ(to_utf8("a\x80\xE9\x93\x9F"), "a€é“Ÿ");
  std::string all;
  for (int code = 0; code < 256; ++code) all += static_cast<char>(code);
  // The round trip covers NUL and the codes without a printable character, so no two bytes may
  // share one UTF-8 form.
  EXPECT_EQ(from_utf8(to_utf8(all)), all);
}

TEST(codepage, shows_one_question_mark_for_what_it_cannot_draw) {
  EXPECT_EQ(from_utf8("a日b😀c"), "a?b?c");
  EXPECT_EQ(from_utf8("caf\xE9.png"), "caf?.png");
  EXPECT_EQ(from_utf8("\xC0\xAF"), "?") << "an overlong slash";
  // A stray byte gets a mark of its own, while a sequence cut short gets one in total. The
  // backslash before the second mark prevents the trigraph that two question marks and a hyphen
  // would form.
  EXPECT_EQ(from_utf8("\x80\xFF-\xE2\x82"), "?\?-?");
}

}  // namespace
}  // namespace orvin
