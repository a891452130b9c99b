#include "core/containers/tstr8.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <new>
#include <random>

#include "core/containers/memory_stream.h"
#include "core/numbers.h"

namespace orvin {
namespace {

using namespace std::string_view_literals;
using testing::ElementsAre;

TEST(tstr8, grows_with_slack_chosen_by_the_size_asked) {
  const std::pair<int, int> cases[] = {{100, 200}, {101, 1101}, {1000, 2000}, {1001, 11001}, {100'001, 1'100'001}};
  for (const auto& [asked, capacity] : cases) {
    tstr8 bytes;
    bytes.ensurecapacity(asked);
    EXPECT_EQ(bytes.capacity(), capacity);
    bytes.ensurecapacity(capacity);
    EXPECT_EQ(bytes.capacity(), capacity);
    EXPECT_TRUE(bytes.isempty());
  }
}

TEST(tstr8, allocates_exactly_when_set_or_cut) {
  tstr8 bytes;
  bytes.assigntext("abcde");
  EXPECT_EQ(bytes.capacity(), 105);
  bytes.deleterange(2, 1000);
  EXPECT_EQ(bytes.gettext(), "ab");
  EXPECT_EQ(bytes.capacity(), 2);
  bytes.settext("xyz");
  EXPECT_EQ(bytes.capacity(), 3);
  EXPECT_TRUE(tstr8(-5).isempty());
}

TEST(tstr8, exposes_only_zeros_when_it_grows) {
  const auto with_dirty_slack = [] {
    tstr8 bytes;
    bytes.addbyte(1);
    std::ranges::fill(bytes.spare(), 0xEE);
    return bytes;
  };
  tstr8 written = with_dirty_slack();
  written.setbyte(3, 9);
  EXPECT_THAT(written, ElementsAre(1, 0, 0, 9));

  for (const int length : {50, 5000}) {
    tstr8 lengthened = with_dirty_slack();
    lengthened.setlength(length);
    EXPECT_EQ(std::ranges::count(lengthened, 0), length - 1);
  }
}

TEST(tstr8, stores_integers_low_byte_first_and_reads_only_whole_ones) {
  tstr8 bytes;
  bytes.addint16(-2);
  bytes.addint32(0x04030201);
  EXPECT_THAT(bytes, ElementsAre(0xFE, 0xFF, 1, 2, 3, 4));
  EXPECT_EQ(bytes.getint16(0), -2);
  EXPECT_EQ(bytes.getint32(2), 0x04030201);
  for (const int outside : {min_int, -1, 3, max_int}) EXPECT_EQ(bytes.getint32(outside), 0);
  EXPECT_EQ(bytes.getint64(0), 0);
  EXPECT_EQ(bytes.getint32item(1 << 30), 0);

  bytes.setint64(-1, -5'000'000'000);
  EXPECT_EQ(bytes.getint64(0), -5'000'000'000);
  bytes.setint32item(2, 7);
  EXPECT_EQ(bytes.getint32(8), 7);
}

TEST(tstr8, cuts_ranges_to_the_source_and_reports_those_that_miss_it) {
  const byte_view source = bytes_of("0123");
  tstr8 bytes = str8fromtext("ab");
  EXPECT_FALSE(bytes.insertrange(source, 1, 2, 1));
  EXPECT_FALSE(bytes.insertrange(source, 1, 4, 9));
  EXPECT_TRUE(bytes.addpart(source, 2, 0));
  bytes.overwriterange(source, 9, 4, 9);
  bytes.setbytepos(3, 'x');
  EXPECT_EQ(bytes.gettext(), "ab");

  EXPECT_TRUE(bytes.insertrange(source, 1, 2, max_int));
  EXPECT_TRUE(bytes.addcopy(source, 2, max_int));
  EXPECT_EQ(bytes.gettext(), "a23b123");
  EXPECT_EQ(bytes.copytext(4, 2), "b1");
  EXPECT_EQ(bytes.slicetext(-1, 3), "");
  str8del(bytes, 2, max_int);
  EXPECT_EQ(bytes.gettext(), "a");
}

TEST(tstr8, ignores_itself_as_a_source_but_takes_a_part_of_itself) {
  tstr8 bytes = str8fromtext("abc");
  bytes.add(bytes);
  EXPECT_EQ(bytes.gettext(), "abc");
  bytes.insert(bytes.slice(1, 2), 0);
  EXPECT_EQ(bytes.gettext(), "bcabc");
  bytes.assign(bytes.slice(2, 2));
  EXPECT_EQ(bytes.gettext(), "ab");
}

TEST(tstr8, edits_as_a_standard_string_does) {
  std::mt19937 random(1);
  const auto below = [&random](std::size_t limit) { return static_cast<int>(random() % limit); };
  tstr8 bytes;
  std::string expected;
  for (int step = 0; step < 2000; ++step) {
    const std::string piece(1 + below(40), static_cast<char>('a' + below(26)));
    const int index = below(expected.size() + 1);
    const int count = static_cast<int>(piece.size());
    switch (below(4)) {
      case 0:
        bytes.inserttext(piece, index);
        expected.insert(index, piece);
        break;
      case 1:
        bytes.settextat(index, count, piece);
        expected.replace(index, count, piece);
        break;
      case 2:
        bytes.fill(index, index + count - 1, '-');
        std::fill_n(expected.begin() + index, std::min<std::size_t>(count, expected.size() - index), '-');
        break;
      default: bytes.deletepart(index, count); expected.erase(index, count);
    }
    ASSERT_EQ(bytes.text_view(), expected);
  }
}

TEST(tstr8, is_unchanged_by_growth_past_its_limit) {
  tstr8 bytes = str8fromtext("abc");
  EXPECT_THROW(bytes.setint32(max_int - 1, 1), std::bad_alloc);
  EXPECT_EQ(bytes.gettext(), "abc");
}

TEST(tstr8, matches_signatures) {
  const tstr8 bytes = str8fromtext("xabc");
  EXPECT_TRUE(bytes.matchbytes(1, "ABC", letter_case::any));
  EXPECT_FALSE(bytes.matchbytes(1, "ABC"));
  EXPECT_FALSE(bytes.matchbytes(2, "bcd"));
  EXPECT_TRUE(bytes.matchbytes(-4, "xa"));
  EXPECT_FALSE(bytes.startswithbytes(""));
  EXPECT_TRUE(bytes.matchat(99, {}));
}

TEST(tstr8, copies_out_with_zeros_for_what_it_lacks) {
  const tstr8 bytes = str8fromarray({1, 2, 3});
  std::array<std::uint8_t, 4> target{9, 9, 9, 9};
  bytes.copytobuffer(target, 99, -2);
  EXPECT_THAT(target, ElementsAre(0, 0, 1, 2));
  EXPECT_EQ(bytes.readtobuffer(target, 99, 3), 7);
  EXPECT_THAT(target, ElementsAre(3, 0, 0, 0));
}

TEST(tstr8, walks_tagged_blocks_until_one_is_cut_or_negative) {
  const auto walk = [](const tstr8& bytes) {
    std::string seen;
    for (auto block = bytes.readblock(0); block; block = bytes.readblock(block->next)) {
      seen += std::to_string(block->tag) + str8totext(block->data);
    }
    return seen;
  };
  tstr8 bytes;
  bytes.addblock(1, bytes_of("ab"));
  EXPECT_EQ(bytes.text_view(), "\1\0\0\0\2\0\0\0ab"sv);
  bytes.addblock(2, {});
  bytes.addblock(3, bytes_of("cd"));
  EXPECT_EQ(walk(bytes), "1ab23cd");

  const int last_length = bytes.length() - 6;
  bytes.setint32(last_length, max_int);
  EXPECT_EQ(walk(bytes), "1ab23cd");
  bytes.setint32(last_length, -8);
  EXPECT_EQ(walk(bytes), "1ab2");
  EXPECT_FALSE(tstr8(7).readblock(0));
}

TEST(tmemstr8, reads_seeks_from_the_end_and_cuts_when_it_writes) {
  tstr8 bytes = str8fromtext("0123456789");
  tmemstr8 stream(bytes);
  EXPECT_EQ(stream.seek(-3, seek_origin::end), 10);
  EXPECT_EQ(stream.seek(3, seek_origin::end), 7);
  std::array<std::uint8_t, 4> target{};
  EXPECT_EQ(stream.read(target), 3);
  EXPECT_THAT(target, ElementsAre('7', '8', '9', 0));

  EXPECT_EQ(stream.seek(-8, seek_origin::current), 2);
  stream.write(bytes_of("abcd"));
  EXPECT_EQ(bytes.gettext(), "01abcd");
  stream.setsize(1);
  EXPECT_EQ(stream.seek(0, seek_origin::current), 1);
}

}  // namespace
}  // namespace orvin
