#include "core/containers/bytes.h"

#include <gtest/gtest.h>

namespace orvin {
namespace {

TEST(byte_reader, reads_both_byte_orders) {
  byte_reader reader(bytes_of("TAG\x01\x02\x01\x02\xFE\xFF\xFF\xFF"));
  EXPECT_FALSE(reader.accept("TAP"));
  EXPECT_TRUE(reader.accept("TAG"));
  EXPECT_EQ(reader.u16le(), 0x0201);
  EXPECT_EQ(reader.u16be(), 0x0102);
  EXPECT_EQ(reader.i32le(), -2);
  EXPECT_TRUE(reader.at_end());
  EXPECT_FALSE(reader.overrun());
}

TEST(byte_reader, never_passes_its_end) {
  byte_reader reader(bytes_of("abcde"));
  byte_reader chunk = reader.chunk(3);
  EXPECT_EQ(chunk.u32be(), 0U);
  EXPECT_TRUE(chunk.overrun());
  EXPECT_FALSE(reader.overrun());

  EXPECT_EQ(reader.text(SIZE_MAX), "de");
  EXPECT_TRUE(reader.overrun());
  reader.seek(99);
  EXPECT_EQ(reader.position(), 5U);
}

}  // namespace
}  // namespace orvin
