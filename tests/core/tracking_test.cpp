/*
 * Checks the process-wide counts of live objects and bytes, and the memory block that reports to
 * them. Since other objects may be alive already, the tests compare with values taken at their
 * start instead of with zero. Counts come in through constructors and destructors or directly
 * through countkind, and fold_kind_averages turns them into averages. The resize without memory
 * runs in a process of its own.
 */
#include "core/tracking.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdlib>

#include "core/containers/lists.h"
#include "core/containers/tstr8.h"
#include "core/containers/tvars8.h"
#include "core/numbers.h"

namespace orvin {
namespace {

TEST(tracking, counts_objects_and_bytes_for_as_long_as_they_live) {
  const int strings = live_count(object_kind::str8);
  const int objects = live_total();
  const std::int64_t bytes = bytes_in_use();
  // Comes after the starting values on purpose: if the temporary string were not released, the
  // final totals would show it.
  EXPECT_EQ(str8len(str8fromtext("abc")), 3);
  {
    tstr8 first(10);
    const tstr8 copy = first;
    const tstr8 moved = std::move(first);
    // The moved-from string is still an object, so three are counted, but it holds no bytes: 20
    // are the copy's 10 and the 10 that were moved.
    EXPECT_EQ(live_count(object_kind::str8), strings + 3);
    EXPECT_EQ(bytes_in_use(), bytes + 20);

    const tdynamicstring list;  // counts under three kinds
    tvars8 store;               // holds a byte string
    store.settext("a", "b");
    EXPECT_EQ(live_total(), objects + 3 + 3 + 2);
  }
  EXPECT_EQ(live_total(), objects);
  EXPECT_EQ(bytes_in_use(), bytes);
}

TEST(tracking, limits_steps_and_keeps_events_out_of_the_total) {
  const int objects = live_total();
  const int before = live_count(object_kind::drag_capture);
  // One call changes a count by at most 10. Kinds outside the known range are ignored, and this
  // kind, being an event, stays out of live_total.
  countkind(object_kind::drag_capture, 25);
  countkind(static_cast<object_kind>(200), 1);
  countkind(static_cast<object_kind>(-1), 1);
  EXPECT_EQ(live_count(object_kind::drag_capture), before + 10);
  EXPECT_EQ(live_total(), objects);
  EXPECT_EQ(kindname(object_kind::drag_capture), "drag.capture");
  EXPECT_EQ(kindname(static_cast<object_kind>(25)), "");
}

TEST(tracking, folds_counts_into_running_averages) {
  const object_kind unused = object_kind::wave_open;
  countkind(unused, 8);
  fold_kind_averages();
  EXPECT_EQ(kind_counts(unused).average_created, 8);
  countkind(unused, 3);
  countkind(unused, -10);
  countkind(unused, -1);
  fold_kind_averages();
  // Nothing is left live: 8 + 3 - 10 - 1 = 0. The created average is (8 + 3) / 2, cut to 5; the 11
  // removals are taken whole because their average was still zero.
  EXPECT_THAT(kind_counts(unused), testing::FieldsAre(0, 0, 0, 5, 11));
}

/// Ends the process with success if a block survives a resize for which there is no memory.
[[noreturn]] void resize_without_memory() {
  memory_block block;
  if (!block.memresizezero(4)) std::_Exit(EXIT_FAILURE);
  block.data()[3] = 7;
  const std::int64_t bytes = bytes_in_use();

  const rlimit no_more_memory{0, 0};
  // From here on the address space cannot grow, and a lowered hard limit cannot normally be raised
  // again. The block therefore gets its first bytes earlier, and the caller runs this in a child
  // process.
  setrlimit(RLIMIT_AS, &no_more_memory);
  // A failed resize has to leave the size, the contents and the byte count as they were.
  const bool kept = !block.memresize(max_int) && block.size() == 4 && block.data()[3] == 7 && bytes_in_use() == bytes;
  std::_Exit(kept ? EXIT_SUCCESS : EXIT_FAILURE);
}

TEST(memory_block, keeps_its_contents_when_a_resize_fails) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "The sanitizer's allocator ends the process where the real one fails.";
#endif
  EXPECT_EXIT(resize_without_memory(), testing::ExitedWithCode(EXIT_SUCCESS), "");
}

}  // namespace
}  // namespace orvin
