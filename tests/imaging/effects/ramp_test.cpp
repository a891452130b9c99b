/*
 * Pins down the eased curve, both as the default table that the feather tests index from 0 to 255
 * and as short runs between chosen ends.
 */
#include "imaging/effects/ramp.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace orvin {
namespace {

using testing::ElementsAre;

TEST(eased_ramp, has_the_known_shape_of_a_feather) {
  const std::vector<int> ramp = easedramp();
  const std::pair<int, int> points[] = {{35, 0},    {36, 1},    {64, 4},    {96, 19},   {128, 53},  {160, 109},
                                        {191, 173}, {192, 176}, {224, 234}, {240, 250}, {250, 254}, {251, 255}};
  for (const auto& [index, value] : points) EXPECT_EQ(ramp.at(index), value) << index;
  EXPECT_TRUE(std::ranges::is_sorted(ramp));
}

TEST(eased_ramp, runs_either_way_between_any_two_ends) {
  // The eased steps are 15, 50, 85 and 100 percent of the way, so a run meets one end exactly and
  // stops 15 short of the other. A count of 1 gives an empty list.
  EXPECT_THAT(easedramp({.count = 4, .first = 110, .second = 10}), ElementsAre(25, 60, 95, 110));
  EXPECT_THAT(easedramp({.count = 4, .first = 10, .second = 110, .forward = true}), ElementsAre(110, 95, 60, 25));
  EXPECT_THAT(easedramp({.count = 4, .first = 10, .second = 110, .invert = true}), ElementsAre(95, 60, 25, 10));
  EXPECT_THAT(easedramp({.count = 1}), testing::IsEmpty());
}

}  // namespace
}  // namespace orvin
