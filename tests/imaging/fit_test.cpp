/*
 * Tests the size a picture gets inside a box: 400 x 200 in 100 x 100 becomes 100 x 50, a smaller
 * picture keeps its size, and empty or negative sizes give 1 x 1.
 */
#include "imaging/fit.h"

#include <gtest/gtest.h>

namespace orvin {
namespace {

TEST(fitting_into_a_box, only_shrinks_keeps_the_aspect_and_leaves_at_least_a_pixel) {
  const struct {
    extent box, size, expected;
  } cases[] = {
      {{100, 100}, {400, 200}, {100, 50}}, {{100, 100}, {200, 400}, {50, 100}}, {{100, 100}, {50, 20}, {50, 20}},
      {{100, 100}, {9000, 1}, {100, 1}},   {{10, 10}, {0, 0}, {1, 1}},          {{0, 100}, {40, 40}, {1, 1}},
      {{100, -5}, {40, 40}, {1, 1}},
  };
  for (const auto& each : cases) EXPECT_EQ(fitinbox(each.box, each.size), each.expected);
}

}  // namespace
}  // namespace orvin
