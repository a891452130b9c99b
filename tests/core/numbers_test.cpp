/*
 * Checks integer helpers that clamp, saturate or round, then rectangles, counters and random
 * numbers. The counters and the random generator keep state between calls, so their tests reset or
 * seed them first.
 */
#include "core/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "core/counters.h"
#include "support/worlds/test_host.h"

namespace orvin {
namespace {

TEST(numbers, clamps_settle_crossed_bounds_in_their_own_ways) {
  // With crossed bounds clampint gives the upper one, while clampintvar settles on the lower one.
  EXPECT_EQ(clampint(5, 10, 0), 0);
  int value = 5;
  clampintvar(value, 10, 0);
  EXPECT_EQ(value, 10);
}

TEST(numbers, saturate_where_they_would_overflow) {
  // Each step saturates by itself: max_int + 1 stays max_int, and -1 then takes one off.
  EXPECT_EQ(sumints({max_int, 1, -1}), max_int - 1);
  EXPECT_EQ(sumints({min_int, -5}), min_int);
  EXPECT_EQ(absint(min_int), max_int);
  EXPECT_TRUE(isnear(max_int, max_int - 1, 5));
  EXPECT_EQ(subint64(INT64_MIN, 1), INT64_MIN);
  EXPECT_EQ(mulint64(INT64_MIN, -2), INT64_MAX);
  EXPECT_EQ(divint64(-7, 2), -3);
  EXPECT_EQ(divint64(5, 0), 0);
  EXPECT_EQ(round_to_int(1e30), max_int);
  EXPECT_EQ(round_to_int(NAN), 0);

  int counter = max_int;
  addnonneg(counter, 1);
  // This helper starts again at 0 instead of staying at the limit.
  EXPECT_EQ(counter, 0);
}

TEST(numbers, round_halves_to_the_even_neighbour) {
  for (int tenths = -50; tenths <= 50; ++tenths) {
    // By default nearbyint takes a half to the even side: 25 tenths give 2, 35 give 4.
    const int expected = static_cast<int>(std::nearbyint(tenths / 10.0));
    EXPECT_EQ(divide_rounded(tenths, 10), expected) << tenths;
    EXPECT_EQ(round_to_int(tenths / 10.0), expected) << tenths;
  }
}

TEST(numbers, guard_a_divisor_even_for_a_caller_with_a_bad_location_code) {
  const test_host host;
  EXPECT_EQ(nozero(1'100'123, 0), 1);
  // A bad location code is reported, but the divisor still comes back; only 0 becomes 1.
  EXPECT_EQ(nozero(5, -3), -3);
  EXPECT_EQ(host.errors(), std::vector<std::string>{"Invalid no zero location value 5"});
}

TEST(numbers, rectangles_include_their_edges) {
  EXPECT_TRUE(xyinrect(10, 10, {0, 0, 10, 10}));
  EXPECT_FALSE(pointinrect({0, 0}, emptyrect()));
  // The 5 counts from the left edge, 10 + 5 = 15, and the negative height leaves the bottom at 12.
  EXPECT_EQ(extendrect({10, 10, 12, 12}, 5, -3), makerect(10, 10, 15, 12));
  EXPECT_EQ(growrect(hugerect(), 2000), makerect(-2000, -2000, max_int, max_int));
}

TEST(counters, never_repeat_themselves) {
  reset_counters();
  EXPECT_EQ(nextserial(), 1);
  // Serials and stamps draw on one count, while unique names have their own, starting at 0.
  EXPECT_EQ(nextstamp(), 2);
  set_instance_number(1234);
  EXPECT_EQ(uniquename("", ""), "0000001234-0000000000");
  EXPECT_EQ(uniquename("undo", "tmp"), "undo-0000001234-0000000001.tmp");
  reset_counters();
}

TEST(counters, random_numbers_fill_their_range_and_follow_the_seed) {
  std::set<int> seen;
  // A fixed seed makes the hundred draws the same in each run, so the test cannot fail by chance.
  seed_random(1);
  const int first = random_below(max_int);
  for (int i = 0; i < 100; ++i) seen.insert(random_below(3));
  EXPECT_EQ(seen, (std::set{0, 1, 2}));
  seed_random(1);
  EXPECT_EQ(random_below(max_int), first);
}

TEST(counters, the_year_is_never_before_the_one_given) {
  EXPECT_EQ(yeartext(9999), "9999");
  EXPECT_GE(yearatleast(0), 1970);
}

}  // namespace
}  // namespace orvin
