/*
 * Exercises reversible byte transforms: a keystream, shuffles, snapshot scrambling, salted
 * envelopes and packed texts. Several of them work in place, so the tests keep or rebuild the
 * original bytes, apply a transform, undo it and compare. The refusal cases check that an
 * impossible envelope keeps its length and that a damaged packed text opens as an empty one.
 */
#include "core/encoding/scrambler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <numeric>

#include "core/counters.h"
#include "core/encoding/base64.h"

namespace orvin {
namespace {

tstr8 counting(int length) {
  tstr8 bytes(length);
  std::iota(bytes.begin(), bytes.end(), 0);
  return bytes;
}

TEST(scrambler, keeps_text_above_the_control_characters) {
  tstr8 data = str8fromarray({250, 100, 255});
  const tstr8 key = str8fromarray({20, 1});
  applykeystream(data, key, key_variant::add_text);
  // Sums past 255 come back in at 14, not at 0: 250 + 20 = 270 gives 270 - 242 = 28. The two-byte
  // key repeats, so the third byte is also raised by 20.
  EXPECT_THAT(data, testing::ElementsAre(28, 101, 33));
  applykeystream(data, key, key_variant::subtract_text);
  EXPECT_THAT(data, testing::ElementsAre(250, 100, 255));
}

TEST(scrambler, every_walk_is_a_shuffle_that_undoes_itself) {
  const tstr8 bytes = counting(3000);
  for (std::uint8_t mode = 0; mode <= 6; ++mode) {
    tstr8 data = bytes;
    shufflescramble(mode, {}, data);
    // Without this check a shuffle that moved nothing would pass the other two.
    EXPECT_FALSE(data == bytes);
    EXPECT_TRUE(std::ranges::is_permutation(data, bytes));
    shufflescramble(mode, {}, data);
    EXPECT_TRUE(data == bytes);
  }
}

TEST(scrambler, restores_snapshots) {
  // A single byte has no other order, so length 1 needs more than a shuffle to change.
  for (const int length : {1, 2, 1000}) {
    tstr8 data = counting(length);
    EXPECT_TRUE(scramblebytes(data));
    EXPECT_FALSE(data == counting(length));
    EXPECT_TRUE(unscrambledcopy(data) == counting(length));
  }
  tstr8 nothing;
  EXPECT_FALSE(scramblebytes(nothing));
}

TEST(scrambler, has_another_snapshot_key_in_another_run) {
  // Both runs use the same seed, so a difference between them cannot come from it.
  seed_random(1);
  tstr8 data = counting(16);
  scramblebytes(data);
  const std::string scrambled = base64encode(data).gettext();

  // In this style the statement runs in a fresh copy of the program, which inherits the variable from the first.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  constexpr const char* variable = "ORVIN_SCRAMBLED_BY_FIRST_RUN";
  // The second run gets here too, and the 0 keeps it from overwriting the inherited text with its
  // own.
  setenv(variable, scrambled.c_str(), 0);
  // The second run reports by its exit code; equal texts count as failure.
  EXPECT_EXIT(std::_Exit(scrambled == std::getenv(variable) ? EXIT_FAILURE : EXIT_SUCCESS),
              testing::ExitedWithCode(EXIT_SUCCESS), "");
  unsetenv(variable);
}

TEST(scrambler, unwraps_what_it_wrapped) {
  for (const envelope_content content : {envelope_content::text, envelope_content::bytes}) {
    tstr8 data = str8fromtext("caf\xE9 \xFF");
    ASSERT_TRUE(saltenvelope(data, envelope_direction::wrap, content));
    // The first byte holds the salt's length plus 14; the salt follows, then the six bytes of
    // text.
    EXPECT_EQ(data.length(), 1 + (data.getbyte(0) - 14) + 6);
    ASSERT_TRUE(saltenvelope(data, envelope_direction::unwrap, content));
    EXPECT_EQ(data.gettext(), "caf\xE9 \xFF");
  }
}

TEST(scrambler, refuses_an_envelope_without_the_salt_it_announces) {
  // 0 lies below the smallest valid value, 14; 14 + 3 announces three bytes of salt where only two
  // follow.
  for (const std::uint8_t first_byte : {0, 14 + 3, 255}) {
    tstr8 data = str8fromarray({first_byte, 'a', 'b'});
    EXPECT_FALSE(saltenvelope(data, envelope_direction::unwrap, envelope_content::bytes));
    EXPECT_EQ(data.length(), 3);
  }
}

TEST(scrambler, opens_a_packed_text_unless_it_is_damaged) {
  const std::string text = "https://www.korvel-works.example";
  const tstr8 packed = pack_text(text);
  EXPECT_EQ(openedcopy(packed), text);
  // From the fifth byte on, a single flipped bit or a cut at that place must be noticed. The four
  // bytes before it are tested below.
  for (int index = 4; index < packed.length(); ++index) {
    tstr8 damaged = packed;
    damaged.data()[index] ^= 1;
    EXPECT_EQ(openedcopy(damaged), "") << index;
    EXPECT_EQ(openedcopy(packed.slice(0, index)), "") << index;
  }
  tstr8 headless = packed;
  headless.setint32(0, 0);
  EXPECT_FALSE(opentext(headless));
}

}  // namespace
}  // namespace orvin
