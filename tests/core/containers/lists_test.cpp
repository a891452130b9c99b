#include "core/containers/lists.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/numbers.h"

namespace orvin {
namespace {

using testing::ElementsAre;

TEST(tdynamiclist, grows_in_steps_and_reads_zero_outside_its_count) {
  tdynamicinteger list;
  list.setitem(450, 7);
  list.setitem(-1, 1);
  list.setitem(max_int, 1);
  EXPECT_EQ(list.size(), 600);
  EXPECT_EQ(list.count(), 451);
  EXPECT_EQ(list.getitem(449), 0);
  EXPECT_EQ(list.getitem(450), 7);

  list.setcount(450);
  EXPECT_EQ(list.getitem(450), 0);
  list.setcount(1000);
  EXPECT_EQ(list.count(), 600);
}

TEST(tdynamiclist, sorts_an_index_and_leaves_the_items) {
  tdynamicbyte list;
  for (const int value : {200, 1, 100}) list.add(value);
  const auto order = [&list] { return std::vector{list.sortedindex(0), list.sortedindex(1), list.sortedindex(2)}; };
  EXPECT_THAT(order(), ElementsAre(0, 1, 2));
  list.sort();
  EXPECT_THAT(order(), ElementsAre(1, 2, 0));
  list.sort(sort_order::descending);
  EXPECT_THAT(order(), ElementsAre(0, 2, 1));
  EXPECT_THAT(list.items(), ElementsAre(200, 1, 100));
}

TEST(tdynamiclist, shifts_items_round) {
  tdynamicinteger list;
  list.setsize(4);
  for (const int value : {10, 20, 30, 40}) list.add(value);
  list.shiftitems(1, 1);
  EXPECT_THAT(list.items(), ElementsAre(10, 40, 20, 30));
  list.shiftitems(2, -1);
  EXPECT_THAT(list.items(), ElementsAre(10, 20, 30, 40));
  EXPECT_FALSE(list.swap(0, 4));
}

TEST(tdynamiclist, reports_every_item_even_to_a_handler_that_fails) {
  std::string log;
  {
    tdynamicinteger list({
        .onitemcreate = [&log](int index) { log += "+" + std::to_string(index); },
        .onitemfree = [&log](int index) { throw std::runtime_error(log += "-" + std::to_string(index)); },
        .onitemswap = [&log](int, int) { log += "x"; },
    });
    list.setsize(3);
    EXPECT_TRUE(list.swap(0, 1));
    list.setsize(1);
  }
  EXPECT_EQ(log, "+0+1+2x-1-2-0");
}

TEST(tdynamicstring, is_read_and_written_as_lines) {
  tdynamicstring list;
  list.add("old");
  list.settext("b\r\n\r\nC\na\r\n");
  EXPECT_EQ(list.gettext(), "b\r\n\r\nC\r\na\r\n");
  list.sort();
  EXPECT_EQ(list.getsortedtext(), "\r\na\r\nb\r\nC\r\n");
}

}  // namespace
}  // namespace orvin
