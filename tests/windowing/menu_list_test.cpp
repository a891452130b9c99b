#include "windowing/menu_list.h"

#include <gtest/gtest.h>

namespace orvin {
namespace {

const menu_item full_item = {.icon = icon_id::copy,
                             .color = rgbcolor(1, 2, 3),
                             .caption = "Copy",
                             .help = "Copies",
                             .command = "copy",
                             .value = -7,
                             .key = ctrl_key('C'),
                             .indent = 9,
                             .flash = true,
                             .enabled = false};

TEST(menu_list, has_its_fixed_byte_layout) {
  tstr8 list;
  menulistbegin(list);
  menulistadd(list, {.icon = icon_id::home, .caption = "A", .command = "b", .indent = -4, .separator = true});
  ASSERT_TRUE(menulistend(list));

  EXPECT_EQ(list, str8fromarray({'m',  'e',  'n',  '2',  1,   0, 0, 0, 1,   0, 0, 0,     // tag, count, position
                                 46,   0,    0,    0,    3,   0, 0, 0,                   // length, icon
                                 0xFF, 0xFF, 0xFF, 0x1F, 1,   0, 0, 0, 'A', 0, 0, 0, 0,  // colour, caption, help
                                 1,    0,    0,    0,    'b',                            // command
                                 16,   0,    0,    0,    100, 0, 0, 0,                   // block length, value
                                 0xA0, 0x86, 1,    0,    0,   0, 0, 0, 0,   1, 0, 1}));  // key, indent, flags
}

TEST(menu_list, reads_back_what_was_added_once_it_is_ended) {
  tstr8 list;
  EXPECT_FALSE(menulistadd(list, full_item));
  EXPECT_FALSE(menulistend(list));

  menulistbegin(list);
  menulistaddseparator(list);
  menulistaddtitle(list, "Edit");
  menulistaddseparator(list);
  menulistadd(list, full_item);
  EXPECT_EQ(menulistcount(list), 0);

  ASSERT_TRUE(menulistend(list));
  EXPECT_TRUE(menulistend(list));
  EXPECT_FALSE(menulistadd(list, full_item));
  EXPECT_EQ(menulistcount(list), 2);
  EXPECT_EQ(menulistget(list, 0), (menu_item{.caption = "Edit", .value = 0, .title = true, .separator = true}));
  EXPECT_EQ(menulistget(list, 1), full_item);
  EXPECT_FALSE(menulistget(list, -1));
  EXPECT_FALSE(menulistget(list, 2));
}

TEST(menu_list, turns_table_rows_into_items) {
  constexpr menu_row heading = {"Edit", icon_id::none, {}, "Edit options"};
  constexpr menu_row copy = {"Copy", icon_id::copy, "copy", "Copies", ctrl_key('C')};
  constexpr menu_row paste = {.caption = "Paste", .icon = icon_id::paste, .command = "paste", .starts_group = true};
  tstr8 list;
  menulistbegin(list);
  menulistaddrow(list, heading);
  menulistaddrow(list, copy, {.enabled = false, .icon = icon_id::ticked});
  menulistaddrow(list, paste);
  ASSERT_TRUE(menulistend(list));

  EXPECT_EQ(menulistget(list, 0), (menu_item{.caption = "Edit", .help = "Edit options", .value = 0, .title = true}));
  EXPECT_EQ(menulistget(list, 1), (menu_item{.icon = icon_id::ticked,
                                             .caption = "Copy",
                                             .help = "Copies",
                                             .command = "copy",
                                             .key = ctrl_key('C'),
                                             .enabled = false,
                                             .separator = true}));
  EXPECT_EQ(menulistget(list, 2), (menu_item{.icon = icon_id::paste, .caption = "Paste", .command = "paste"}));
}

TEST(menu_list, gives_no_item_that_is_cut_short) {
  tstr8 open;
  menulistbegin(open);
  menulistadd(open, full_item);
  tstr8 ended = open;
  menulistend(ended);

  for (int length = 0; length < ended.length(); ++length)
    EXPECT_FALSE(menulistget(ended.slice(0, length), 0)) << length;
  open.setlength(open.length() - 1);
  EXPECT_TRUE(menulistend(open));
  EXPECT_EQ(menulistcount(open), 0);
}

}  // namespace
}  // namespace orvin
