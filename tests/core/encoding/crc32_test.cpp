/*
 * Checks the CRC-32 functions against published values and against one another: in one pass, in
 * pieces and over part of a buffer.
 */
#include "core/encoding/crc32.h"

#include <gtest/gtest.h>

namespace orvin {
namespace {

TEST(crc32, gives_the_published_check_values) {
  const byte_view digits = bytes_of("123456789");
  EXPECT_EQ(crc32of(digits), 0xCBF43926);
  EXPECT_EQ(crc32poly(digits, 0), 0xCBF43926);
  EXPECT_EQ(crc32poly(digits, 0x82F63B78), 0xE3069283) << "Castagnoli's polynomial";
}

TEST(crc32, runs_on_over_pieces) {
  std::uint32_t running = crc32of(bytes_of("12345678"));
  // An empty piece must leave the running value as it is.
  running = crc32add(running, byte_view{});
  EXPECT_EQ(crc32add(running, '9'), 0xCBF43926);
}

TEST(crc32, holds_a_range_within_the_bytes) {
  // Positions count from 1: start 3 with length 1 is "c".
  EXPECT_EQ(crc32range(bytes_of("abcde"), 3, 1), crc32of(bytes_of("c")));
  EXPECT_EQ(crc32range(bytes_of("abcde"), -3, 99), crc32of(bytes_of("abcde")));
  EXPECT_EQ(crc32range({}, 1, 1), 0U);
}

}  // namespace
}  // namespace orvin
