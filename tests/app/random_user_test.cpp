// A random user, many actions long, after whom every object that the program made is gone.
//
// CI runs a few short seeds. For a long run:
//     ORVIN_RANDOM_USER_SEEDS=50 ORVIN_RANDOM_USER_ACTIONS=20000 ORVIN_RANDOM_USER_FIRST_SEED=1000 app_tests
//         --gtest_filter='random_user.*'
// and to replay one seed action by action, ORVIN_RANDOM_USER_TRACE=1 with that seed first and one seed.
#include "support/drivers/random_user.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "support/checks/live_objects.h"
#include "support/drivers/converter_driver.h"
#include "support/files/read_only_folder.h"

namespace orvin {
namespace {

int setting(const char* name, int otherwise) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? std::atoi(value) : otherwise;
}

TEST(random_user, leaves_every_live_object_count_where_it_started) {
  const int seeds = setting("ORVIN_RANDOM_USER_SEEDS", 3);
  const int actions = setting("ORVIN_RANDOM_USER_ACTIONS", 150);
  const int first_seed = setting("ORVIN_RANDOM_USER_FIRST_SEED", 1);
  // The user goes wherever the file dialogs lead, and saves there.
  const confined_writes confined;
  if (!confined.available()) GTEST_SKIP() << "the user could write anywhere: " << confined.reason();
  {
    // What the library keeps from its first start to the end of the process: empty settings stores and the like.
    const converter_driver first_start;
  }
  for (int seed = first_seed; seed < first_seed + seeds; ++seed) {
    std::cout << "seed " << seed << std::endl;
    int done = 0;
    // The user may close the program; then it starts again, and the seed goes on.
    for (int life = 0; done < actions; ++life) {
      const live_objects before = count_live_objects();
      std::string recent;
      {
        // A small screen, since painting the window is most of the work.
        converter_driver ui({.host = {.screen = {1024, 768}}});
        random_user user(ui, static_cast<std::uint32_t>(seed * 1000 + life));
        while (done < actions && ui.alive()) {
          user.act();
          ++done;
        }
        recent = user.recent();
        // The native error box is for what should never happen, such as a directive that does not exist.
        EXPECT_EQ(ui.host().errors(), std::vector<std::string>()) << "seed " << seed << ", life " << life;
        if (testing::Test::HasFailure()) {
          ADD_FAILURE() << "seed " << seed << ", life " << life << ", action " << done << "; the last actions:\n"
                        << recent;
          return;
        }
      }
      EXPECT_EQ(changed_counts(before, count_live_objects()), "")
          << "seed " << seed << ", life " << life << "; the last actions:\n"
          << recent;
      if (testing::Test::HasFailure()) return;
    }
  }
}

}  // namespace
}  // namespace orvin
