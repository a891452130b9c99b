#include "core/encoding/compression.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <random>

namespace orvin {
namespace {

/// Bytes that compress to about half their size.
tstr8 sample(int length) {
  std::mt19937 random(length);
  tstr8 bytes(length);
  std::ranges::generate(bytes, [&random] { return random() % 16; });
  return bytes;
}

tstr8 compressed_in_one_call(const tstr8& bytes) {
  uLongf length = compressBound(bytes.size());
  tstr8 stream(static_cast<int>(length));
  EXPECT_EQ(compress2(stream.data(), &length, bytes.data(), bytes.size(), 1), Z_OK);
  stream.setlength(static_cast<int>(length));
  return stream;
}

TEST(compression, agrees_with_zlib_in_one_call) {
  for (const int length : {1, 4096, 300'000}) {
    const tstr8 bytes = sample(length);
    const tstr8 stream = compressed_in_one_call(bytes);
    EXPECT_TRUE(compressbuffer(bytes).value_or({}) == stream) << length;
    EXPECT_TRUE(decompressbuffer(stream).value_or({}) == bytes) << length;
  }
}

TEST(compression, turns_nothing_into_nothing) {
  EXPECT_TRUE(compressbuffer({}).value_or(tstr8(1)).isempty());
  EXPECT_TRUE(decompressbuffer({}).value_or(tstr8(1)).isempty());
}

TEST(compression, refuses_a_stream_that_is_cut_or_damaged) {
  tstr8 stream = compressed_in_one_call(sample(200));
  for (int length = 1; length < stream.length(); ++length) {
    EXPECT_EQ(decompressbuffer(stream.slice(0, length)).outcome(), error::data_corrupt) << length;
  }
  stream.data()[stream.length() - 1] ^= 1;
  EXPECT_EQ(decompressbuffer(stream).outcome(), error::data_corrupt);
}

TEST(compression, stops_at_its_limit) {
  const tstr8 stream = compressed_in_one_call(tstr8(100'000));
  EXPECT_TRUE(decompressbuffer(stream, 100'000));
  for (const int limit : {99'999, 5000, 0, -1}) {
    EXPECT_EQ(decompressbuffer(stream, limit).outcome(), error::out_of_memory) << limit;
  }
}

TEST(compression, works_piece_by_piece) {
  constexpr int row_length = 1000;
  const tstr8 bytes = sample(50 * row_length);
  tstr8 file = str8fromtext("head");
  const int head_length = file.length();
  deflater writer(file);
  for (int index = 0; index < bytes.length(); index += row_length) writer.write(bytes.slice(index, row_length));
  writer.finish();

  std::vector<byte_view> pieces = {{}};
  for (int index = head_length; index < file.length(); index += 3) pieces.push_back(file.slice(index, 3));
  inflater reader(pieces);
  tstr8 row(row_length);
  for (int index = 0; index < bytes.length(); index += row_length) {
    ASSERT_EQ(reader.read(row).value_or(0), row.size());
    ASSERT_TRUE(bytes.matchat(index, row));
  }
  EXPECT_TRUE(reader.ended());
  EXPECT_EQ(reader.read(row).value_or(1), 0U);
}

}  // namespace
}  // namespace orvin
