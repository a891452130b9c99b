/*
 * Checks file lists and folder icons through their public calls. A list is begun with
 * filelistinit, filled with filelistadd and closed with filelistend, after which items_of and
 * names_of unpack it for comparison. The fixture gives its tests a host and a scratch folder with
 * real files in it, and clears the custom icons and the ramdisk that would otherwise outlive a
 * test.
 */
#include "look/places/listing.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>

#include "core/files/memory_files.h"
#include "core/system/folders.h"
#include "look/places/custom_icons.h"
#include "look/places/places.h"
#include "support/worlds/test_host.h"

namespace orvin {
namespace {

namespace fs = std::filesystem;

// The number of items read so far is the next index to ask for, so the loop ends at the first
// index that yields nothing. A list not yet closed by filelistend therefore gives no items.
std::vector<file_item> items_of(byte_view list) {
  std::vector<file_item> items;
  while (const auto item = filelistget(list, static_cast<int>(items.size()))) items.push_back(*item);
  return items;
}

std::string names_of(byte_view list) {
  std::string names;
  for (const file_item& item : items_of(list)) names += item.name + " ";
  return names;
}

// Only the header varies: 5 letters, two 32-bit sizes and the same 4 bytes of body make 17 bytes
// for any width and height.
tstr8 tea_of_size(int width, int height) {
  tstr8 picture = str8fromtext("TEA1#");
  picture.addint32(width);
  picture.addint32(height);
  picture.addbytes({1, 2, 3, 255});
  return picture;
}

TEST(file_list, sorts_in_each_of_its_orders) {
  tstr8 list = filelistinit();
  filelistadd(list, {.name = "b.gif", .size = 5, .modified = {.year = 1975, .month = 12, .day = 31}});
  filelistadd(list, {.kind = file_item_kind::folder, .name = "Y"});
  filelistadd(list, {.kind = file_item_kind::unlisted, .name = "unseen"});
  filelistadd(list, {.name = "C.bmp", .size = 5, .modified = {.year = 1976}});
  filelistadd(list, {.kind = file_item_kind::crumb, .name = "/"});
  filelistadd(list, {.name = "a.png", .size = 40, .modified = {.year = 1976, .second = 1}});
  filelistadd(list, {.kind = file_item_kind::folder, .name = "x"});
  // Items can't be read until filelistend has closed the list.
  EXPECT_FALSE(filelistget(list, 0));
  ASSERT_TRUE(filelistend(list, file_order::name));

  // The crumb leads and folders come before files except in as_added, which keeps the order of the
  // calls above; its reverse still moves the crumb to the front. Equal sizes fall back to the
  // name, so b.gif and C.bmp, both 5, swap places when the order is descending. The unlisted item
  // appears in no order.
  const std::pair<file_order, std::string_view> cases[] = {
      {file_order::name, "/ x Y a.png b.gif C.bmp "},
      {file_order::size, "/ x Y b.gif C.bmp a.png "},
      {file_order::date, "/ x Y b.gif C.bmp a.png "},
      {file_order::type, "/ x Y C.bmp b.gif a.png "},
      {file_order::as_added, "b.gif Y C.bmp / a.png x "},
      {file_order::name_descending, "/ Y x C.bmp b.gif a.png "},
      {file_order::size_descending, "/ x Y a.png C.bmp b.gif "},
      {file_order::date_descending, "/ x Y a.png C.bmp b.gif "},
      {file_order::type_descending, "/ x Y a.png b.gif C.bmp "},
      {file_order::as_added_reversed, "/ x a.png C.bmp Y b.gif "},
  };
  // One list is sorted again and again, so a result must not depend on the order left by the case
  // before.
  for (const auto& [order, names] : cases) {
    ASSERT_TRUE(filelistsort(list, order));
    EXPECT_EQ(names_of(list), names) << static_cast<int>(order);
  }
}

TEST(file_list, keeps_its_layout_and_refuses_a_short_record) {
  const calendar_time time{2107, 12, 31, 23, 59, 58};
  tstr8 list = filelistinit();
  filelistadd(list, {.name = "a.png", .label = "A", .modified = time});
  filelistend(list, file_order::name);
  EXPECT_EQ(list.slicetext(0, 4), "flt1");
  // The first record starts at offset 24 and takes 35 bytes, 6 of them the letters of "a.png" and
  // "A", which leaves 29 for the rest.
  EXPECT_EQ(list.length(), 24 + 35 + 4);
  EXPECT_EQ(filelistget(list, 0).value().modified, time);
  EXPECT_EQ(filelistget(list, 0).value().label, "A");

  // A record length of 28 is one less than those 29 bytes, so the item is refused instead of being
  // read past its end.
  list.setint32(24, 28);
  EXPECT_FALSE(filelistget(list, 0));
}

class listing : public testing::Test {
protected:
  // This body runs before the members are destroyed, so the host still exists while the shared
  // state is cleared.
  ~listing() override {
    clear_custom_icons();
    reset_ramdisk();
  }

  // The host must be declared first, because the folder's initialiser asks it for the path.
  test_host host;
  const std::string folder = host.scratch_folder();
};

TEST_F(listing, gives_crumbs_folders_and_matching_files_with_their_true_sizes) {
  for (const auto* name : {"big.PNG", "note.txt", "skip.png", "inner/file"})
    ASSERT_TRUE(writetextfile(folder + name, "x"));
  // The size needs more than 32 bits, so a size cut to 32 bits would show up below.
  fs::resize_file(folder + "big.PNG", 5'000'000'000);

  const tstr8 list =
      *listfolder(folder, {.masks = "*.png", .exclude_masks = "skip*", .crumbs = true, .folders = true, .files = true});
  const std::vector<file_item> items = items_of(list);
  // Two items come first, then a crumb for each slash, then "inner" and big.PNG. For "/tmp/x/"
  // that is 2 + 3 + 2 = 7. The mask matches big.PNG in spite of its capitals, and skip.png is
  // excluded.
  ASSERT_EQ(items.size(), 2 + std::ranges::count(folder, '/') + 2U);
  EXPECT_EQ(items[2].label, "Computer (/)");
  EXPECT_EQ(items.end()[-3].name, folder);
  EXPECT_EQ(items.end()[-2].name, "inner");
  EXPECT_EQ(items.back().size, 5'000'000'000);
  EXPECT_EQ(items.back().icon, icon_id::file_picture);

  // A missing folder gives an empty list, whereas a path through ".." gives no list at all,
  // although that folder exists.
  EXPECT_EQ(names_of(*listfolder(folder + "missing", {.files = true})), "");
  EXPECT_FALSE(listfolder(folder + "inner/..", {.files = true}));
}

TEST_F(listing, the_places_are_the_drives_and_the_programs_own_areas) {
  enableramdisk("Sample Images");
  const std::vector<file_item> items = items_of(*listfolder("", {.folders = true}));
  // Two items at the front and twelve counted from the end are the fewest that keep the indexes
  // below apart and in range.
  ASSERT_GE(items.size(), 14U);
  EXPECT_EQ(items[1].name, "/");
  EXPECT_EQ(items.end()[-12].label, "Sample Images (!:)");
  EXPECT_EQ(items.end()[-11].name, "Special Folders");
  EXPECT_EQ(items.end()[-8].name, folderpath() + "schemes/");
  EXPECT_EQ(items.end()[-8].icon, icon_id::schemes);
  EXPECT_FALSE(folderexists(folderpath() + "Schemes"));
}

// Owner 0 gets the plain icon, while each other owner holds an icon of its own for the same
// folder.
TEST_F(listing, a_folder_shows_its_own_picture_to_an_owner) {
  ASSERT_TRUE(writefolderimage(folder, tea_of_size(16, 16)));
  EXPECT_EQ(foldericon(0, folder), icon_id::folder);
  EXPECT_EQ(foldericon(1, folder), icon_id::first_custom);
  const icon_id others = foldericon(2, folder);

  // Freeing the icons of owner 1 must leave the picture of owner 2 in place, and the freed icon is
  // given out again on the next request.
  freecustomicons(1);
  EXPECT_TRUE(getcustomicon(icon_id::first_custom).empty());
  EXPECT_EQ(tstr8(getcustomicon(others)), tea_of_size(16, 16));
  EXPECT_EQ(foldericon(1, folder), icon_id::first_custom);

  // Writing an empty picture removes the file.
  ASSERT_TRUE(writefolderimage(folder, {}));
  EXPECT_FALSE(fileexists(folder + ".kw.tea"));
}

TEST_F(listing, a_hostile_folder_picture_gives_the_plain_icon) {
  const std::string picture = folder + ".kw.tea";
  ASSERT_TRUE(writefile(picture, tea_of_size(21, 20)));
  EXPECT_EQ(foldericon(1, folder), icon_id::folder);

  ASSERT_TRUE(writefile(picture, tea_of_size(20, 20)));
  // The header still says 20 by 20; only the length of the file has grown.
  fs::resize_file(picture, 5'000'000'000);
  EXPECT_EQ(foldericon(1, folder), icon_id::folder);

  ASSERT_TRUE(removefile(picture));
  // Opening a pipe that has no writer blocks a plain read, so a reader that doesn't look at the
  // kind of file first would hang here.
  ASSERT_EQ(mkfifo(picture.c_str(), S_IRWXU), 0);
  EXPECT_EQ(foldericon(1, folder), icon_id::folder);
}

}  // namespace
}  // namespace orvin
