/*
 * Checks named histories that can be stepped back and forward. They outlast a single test, so the
 * fixture clears them before and after each one.
 */
#include "core/system/history.h"

#include <gtest/gtest.h>

namespace orvin {
namespace {

struct histories : testing::Test {
  histories() { clear_histories(); }
  ~histories() override { clear_histories(); }
};

TEST_F(histories, step_both_ways_and_drop_the_forward_entries_on_a_new_folder) {
  historyadd("open", "/a/", history_values{3, 4});
  historyadd("open", "/b/");
  historyadd("open", "/c/", history_values{7, 8});
  EXPECT_FALSE(historyforward("open"));
  // Names of histories ignore case, so this steps back in "open".
  EXPECT_EQ(historyback("OPEN")->text, "/b/");
  EXPECT_EQ(historyback("open")->values, (history_values{3, 4}));
  // A failed step at the oldest entry leaves the place unchanged, so the next step forward reaches
  // "/b/".
  EXPECT_FALSE(historyback("open"));
  EXPECT_EQ(historyforward("open")->text, "/b/");

  historyadd("open", "/d/");
  EXPECT_FALSE(historycanforward("open"));
  EXPECT_EQ(historycurrent("open")->values, history_values{});
}

TEST_F(histories, tell_folders_apart_by_case) {
  historyadd("open", "/photos/");
  // Adding the current folder again makes no new entry but replaces its values.
  historyadd("open", "/photos/", history_values{1, 2});
  EXPECT_FALSE(historycanback("open"));
  historyadd("open", "/Photos/");
  EXPECT_EQ(historyback("open")->values, (history_values{1, 2}));
}

TEST_F(histories, are_limited_in_length_and_number) {
  for (int number = 0; number <= max_history_entries; ++number) historyadd("0", std::to_string(number));
  while (historyback("0")) {
  }
  // One entry more than the limit was added, so "0" was dropped and "1" is the oldest.
  EXPECT_EQ(historycurrent("0")->text, "1");

  EXPECT_FALSE(historyadd("", "/"));
  // The history "0" already takes one place, so counting starts at 1.
  for (int number = 1; number < max_histories; ++number) EXPECT_TRUE(historyadd(std::to_string(number), "/"));
  EXPECT_FALSE(historyadd("one too many", "/"));
  EXPECT_FALSE(historycurrent("one too many"));
}

}  // namespace
}  // namespace orvin
