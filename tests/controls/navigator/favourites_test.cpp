/*
 * Adds folders to the favourites and compares the list in memory with the settings file behind it.
 * An addition reads the stored list, puts the folder on top and writes the file back, so tests can
 * prepare or damage the file beforehand and see what survives.
 */
#include "controls/navigator/favourites.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "core/files/files.h"
#include "core/files/paths.h"
#include "core/system/folders.h"
#include "support/files/file_size_limit.h"
#include "support/worlds/test_host.h"

namespace orvin {
namespace {

struct favourite_folders : testing::Test {
  std::string stored() const { return readtextfile(file).value_or("unreadable"); }

  // Declared first, so that the test host is in place when the members below ask for their
  // folders.
  test_host host;
  const std::string file = folderpath("settings") + "fav.txt";
  const std::string scratch = host.scratch_folder();
  favourite_list list;
};

TEST_F(favourite_folders, go_to_the_top_and_differ_by_case) {
  // Paths are brought to folder form: a closing slash is added and the file name a.png is cut off.
  // The last path thus repeats the first and moves it to the top instead of adding a fourth.
  for (const char* path : {"/x/photos", "/x/Photos/", "/x/other/a.png", "/x/photos/"}) {
    EXPECT_TRUE(list.addfavourite(path));
  }
  ASSERT_EQ(list.count(), 3);
  EXPECT_EQ(list.at(0)->folder, "/x/photos/");
  EXPECT_EQ(list.at(1)->folder, "/x/other/");
  EXPECT_EQ(list.at(2)->folder, "/x/Photos/");
}

TEST_F(favourite_folders, take_a_folder_with_a_dot_as_itself) {
  ASSERT_TRUE(makefolder(scratch + "v1.2"));
  EXPECT_TRUE(list.addfavourite(scratch + "v1.2"));
  EXPECT_EQ(stored(), makeportablepath(scratch) + "v1.2/\r\n");
  // The file holds one folder per line, so a name with a line break would come back as two.
  EXPECT_EQ(list.addfavourite("/two\nlines/"), error::bad_file_name);
}

TEST_F(favourite_folders, are_at_most_a_hundred) {
  std::string text;
  // Blank lines and the repeated /0/ do not count. With /new/ on top there is room for 0 to 98,
  // which makes 100 and leaves /98/ last.
  for (int number = 0; number < 150; ++number) text += "/" + std::to_string(number) + "/\n\n/0/\n";
  ASSERT_TRUE(writetextfile(file, text));
  EXPECT_TRUE(list.addfavourite("/new/"));
  EXPECT_EQ(list.count(), 100);
  EXPECT_TRUE(stored().ends_with("/98/\r\n"));
}

TEST_F(favourite_folders, survive_a_file_that_cannot_be_read_or_written) {
  ASSERT_EQ(mkfifo(file.c_str(), S_IRWXU), 0);  // there, and no file to read
  EXPECT_EQ(list.addfavourite("/new/"), error::file_in_use);
  EXPECT_EQ(std::filesystem::status(file).type(), std::filesystem::file_type::fifo);
  std::filesystem::remove(file);

  // A link that leads nowhere is a list not yet written, and is written where it leads.
  std::filesystem::create_symlink(scratch + "unplugged.txt", file);
  EXPECT_TRUE(list.addfavourite("/new/"));
  EXPECT_TRUE(std::filesystem::is_symlink(file));
  EXPECT_EQ(readtextfile(scratch + "unplugged.txt").value_or({}), "/new/\r\n");

  ASSERT_TRUE(writetextfile(scratch + "unplugged.txt", "/old/\r\n"));
  {
    // The failed write must leave the old list whole.
    const file_size_limit full_disk(3);
    EXPECT_EQ(list.addfavourite("/new/"), error::out_of_disk_space);
  }
  EXPECT_EQ(stored(), "/old/\r\n");
}

TEST_F(favourite_folders, keep_names_that_the_editor_cannot_show) {
  ASSERT_TRUE(writetextfile(file, "/写真/\n/画像/\n/gone/\n"));
  ASSERT_TRUE(list.loadfavourites());
  EXPECT_EQ(list.editable_text(), "/?\?/\r\n/?\?/\r\n/gone/\r\n");
  // The editor shows each character it lacks as a question mark, so both names read the same. The
  // returned lines are matched to the stored names in order, the first to /写真/ and the second to
  // /画像/. Blank and repeated lines go, and so does /gone/, which was deleted from the text.
  EXPECT_TRUE(list.store_edited_text("/caf\xE9/\n\n/?\?/\n/?\?/\n/caf\xE9/\n"));
  EXPECT_EQ(stored(), "/café/\r\n/写真/\r\n/画像/\r\n");
}

}  // namespace
}  // namespace orvin
