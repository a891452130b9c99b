// A random user, many actions long, after whom every object that the program made is gone.
//
// CI runs a few short seeds. For a long run:
//     ORVIN_RANDOM_USER_SEEDS=50 ORVIN_RANDOM_USER_ACTIONS=20000 ORVIN_RANDOM_USER_FIRST_SEED=1000 app_tests
//         --gtest_filter='random_user.*'
// and to replay one seed action by action, ORVIN_RANDOM_USER_TRACE=1 with that seed first and one seed.
#include "support/random_user.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <map>
#include <string>

#include "core/tracking.h"
#include "support/converter_driver.h"

namespace orvin {
namespace {

constexpr int first_object_kind = 10;
constexpr int last_kind = 199;

int setting(const char* name, int otherwise) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? std::atoi(value) : otherwise;
}

/// The live objects of every kind that has a name.
std::map<std::string, int> live_objects() {
  std::map<std::string, int> counts;
  for (int number = first_object_kind; number <= last_kind; ++number) {
    const auto kind = static_cast<object_kind>(number);
    if (!kindname(kind).empty()) counts[std::string(kindname(kind))] = live_count(kind);
  }
  return counts;
}

/// The kinds whose counts differ, with both counts.
std::string changes(const std::map<std::string, int>& before, const std::map<std::string, int>& after) {
  std::string text;
  for (const auto& [kind, count] : after) {
    if (before.at(kind) != count)
      text += kind + ": " + std::to_string(before.at(kind)) + " -> " + std::to_string(count) + '\n';
  }
  return text;
}

TEST(random_user, leaves_every_live_object_count_where_it_started) {
  const int seeds = setting("ORVIN_RANDOM_USER_SEEDS", 3);
  const int actions = setting("ORVIN_RANDOM_USER_ACTIONS", 600);
  const int first_seed = setting("ORVIN_RANDOM_USER_FIRST_SEED", 1);
  {
    // What the library keeps from its first start to the end of the process: empty settings stores and the like.
    const converter_driver first_start;
  }
  for (int seed = first_seed; seed < first_seed + seeds; ++seed) {
    std::cout << "seed " << seed << std::endl;
    int done = 0;
    // The user may close the program; then it starts again, and the seed goes on.
    for (int life = 0; done < actions; ++life) {
      const std::map<std::string, int> before = live_objects();
      std::string recent;
      {
        converter_driver ui;
        random_user user(ui, static_cast<std::uint32_t>(seed * 1000 + life));
        while (done < actions && ui.alive()) {
          user.act();
          ++done;
        }
        recent = user.recent();
        if (testing::Test::HasFailure()) {
          ADD_FAILURE() << "seed " << seed << ", life " << life << ", action " << done << "; the last actions:\n"
                        << recent;
          return;
        }
      }
      EXPECT_EQ(changes(before, live_objects()), "") << "seed " << seed << ", life " << life << "; the last actions:\n"
                                                     << recent;
      if (testing::Test::HasFailure()) return;
    }
  }
}

}  // namespace
}  // namespace orvin
