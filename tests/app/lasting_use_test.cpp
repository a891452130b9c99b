// Conversions and dialogs, over and over, leave the program holding what it held.
#include "support/drivers/lasting_use.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "support/checks/live_objects.h"

namespace orvin {
namespace {

TEST(lasting_use, conversions_and_dialogs_leave_every_live_object_count_as_it_was) {
  const char* asked = std::getenv("ORVIN_LASTING_ROUNDS");
  const int rounds = asked != nullptr ? std::atoi(asked) : 3;
  converter_driver ui;
  // The first round fills the caches: fonts, icons, the folders that the navigator has listed.
  convert_twice(ui);
  open_every_dialog(ui);
  const live_objects before = count_live_objects();
  for (int round = 0; round < rounds; ++round) convert_twice(ui);
  EXPECT_EQ(changed_counts(before, count_live_objects()), "") << "after conversions";
  for (int round = 0; round < rounds; ++round) open_every_dialog(ui);
  EXPECT_EQ(changed_counts(before, count_live_objects()), "") << "after dialogs";
}

}  // namespace
}  // namespace orvin
