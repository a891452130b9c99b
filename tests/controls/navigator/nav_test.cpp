/*
 * Drives the navigator control through a simulated user: most tests write files into a temporary
 * folder, start an Open or Save dialog there, click or press keys, and then read the folder, the
 * list or the clipboard. The folder, dialog and chosen file come from dialog_test_base, and run()
 * sends text commands to the same control. Steps within a test build on each other, since history,
 * sort order and favourites carry over from one step to the next.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>

#include "controls/navigator/dialog_test_base.h"
#include "platform/display/clipboard.h"
#include "support/files/file_size_limit.h"
#include "windowing/panels/window_factories.h"

namespace orvin {
namespace {

using testing::ElementsAre;

// run() expects the command to be accepted, so a command that must be refused is given to nav()
// directly, as NAV.UP is below.
struct navigator : dialog_test_base {
  void run(const std::string& command) {
    ui.start([this, command] { EXPECT_TRUE(nav().runcommand(command)); });
  }
};

TEST_F(navigator, shows_the_parts_of_each_mode) {
  write_picture("sub/inner.png");
  write_picture("a.png");
  ASSERT_TRUE(writetextfile(folderpath("settings") + "fav.txt", "/holiday/\n"));
  tbasicscroll& window = newmainwindow(ui.system());
  window.setnoscroll(true);
  tbasicnav& control = addnav(window);
  control.setpath(folder);

  // The index is the numeric value of nav_mode. The captions stand in the order of the list of
  // texts in the loop, not in their order on the screen, because shown is filled in that order.
  const std::vector<std::vector<std::string>> expected = {
      {},
      {"holiday", "Edit", "Close"},
      {"holiday"},
      {"sub", "a.png", "Fav", "Select"},
      {"sub", "a.png"},
      {"holiday", "sub", "Edit", "Up", "Select"},
      {"holiday", "sub", "a.png", "Edit", "Up", "Open", "Name"},
      {"holiday", "sub", "a.png", "Edit", "Up", "Save", "Name"},
      {"a.png"},
      {},
  };
  for (std::size_t mode = 0; mode < expected.size(); ++mode) {
    control.setmode(static_cast<nav_mode>(mode));
    ui.settle();
    std::vector<std::string> shown;
    for (const char* text : {"holiday", "sub", "a.png", "Edit", "Fav", "Up", "Select", "Open", "Save", "Name"}) {
      if (std::ranges::count(ui.captions(), text) > 0) shown.emplace_back(text);
    }
    // This caption goes on after the word, so the exact comparison above would miss it.
    if (ui.shows("Close - ")) shown.emplace_back("Close");
    EXPECT_EQ(shown, expected[mode]) << "mode " << mode;
  }
  // The last value set was 9, one past the modes that show something, and the control reports it
  // as none.
  EXPECT_EQ(control.mode(), nav_mode::none);
}

TEST_F(navigator, walks_up_to_home_and_back_to_where_the_list_stood) {
  // Fifty folders make the list long enough to scroll to row 20, and two digits throughout keep
  // the order by name the same as the order by number.
  for (int number = 10; number < 60; ++number) ASSERT_TRUE(makefolder(folder + std::to_string(number)));
  start_open(folder);
  list().settop(20);
  const int row = *list().findcaption("40");
  ui.double_click("40");
  EXPECT_EQ(nav().folder(), folder + "40/");
  EXPECT_TRUE(ui.shows("0 folders, 0 files"));

  ui.click("Prev");
  EXPECT_EQ(nav().folder(), folder);
  // Going back restores the scroll position and the selected row as well as the folder.
  EXPECT_EQ(list().toprow(), 20);
  EXPECT_EQ(list().current(), row);
  ui.click("Next");
  EXPECT_EQ(nav().folder(), folder + "40/");
  EXPECT_FALSE(ui.enabled("Next"));

  nav().gofolder("/usr");
  ui.settle();
  ui.click("Up");
  EXPECT_EQ(nav().folder(), "/");
  // Above the root there is one more level, the list of special folders, and there Up ends.
  ui.click("Up");
  EXPECT_TRUE(ui.shows("Special Folders"));
  EXPECT_FALSE(ui.enabled("Up"));
}

TEST_F(navigator, opens_a_folder_on_enter_and_never_on_an_arrow) {
  write_picture("one/a.png");
  write_picture("two/b.png");
  write_picture("start.png");
  for (const char* doubleclicks : {"0", "1"}) {
    ui.set_setting("doubleclicks", doubleclicks);
    start_open(folder + "start.png");
    list().setfocus();
    // Folders come before files, so two steps up from start.png pass "two" and reach "one". Moving
    // the selection must not open either of them, whatever the click setting is.
    ui.press(key_code::up);
    ui.press(key_code::up);
    EXPECT_EQ(nav().folder(), folder);
    ui.press(key_code::enter);
    ASSERT_TRUE(running);
    EXPECT_EQ(nav().folder(), folder + "one/");

    ui.press(key_code::end);
    // The first Enter on the file leaves the dialog running; the second one ends it with that file
    // chosen.
    ui.press(key_code::enter);
    ASSERT_TRUE(running);
    ui.press(key_code::enter);
    EXPECT_EQ(chosen, folder + "one/a.png");
  }
}

TEST_F(navigator, opens_a_folder_on_one_click_or_two_as_the_setting_says) {
  write_picture("sub/deeper/a.png");
  write_picture("start.png");
  ui.set_setting("doubleclicks", "1");
  start_open(folder + "start.png");
  ui.click("sub");
  EXPECT_EQ(nav().folder(), folder);
  // With the pointer resting on Refresh, Enter must still act on the selected row and not on what
  // lies under the pointer.
  ui.hover("Refresh");
  ui.press(key_code::enter);
  ASSERT_TRUE(running);
  EXPECT_EQ(nav().folder(), folder + "sub/");

  ui.set_setting("doubleclicks", "0");
  ui.click("deeper");
  EXPECT_EQ(nav().folder(), folder + "sub/deeper/");
}

TEST_F(navigator, sorts_with_the_selection_kept_and_copies_names_in_that_order) {
  write_picture("a.png");
  write_picture("写真.png");
  start_open(folder + "a.png");
  ui.click("Menu");
  ui.click("Name (Z-A)");
  EXPECT_EQ(list().item(list().current())->caption, "a.png");

  ui.right_click(list());
  ui.click("Copy All Filenames");
  // The full list ends each path with a line break, the last one too, while nav.copy below gives
  // the bare path of the selected file.
  EXPECT_EQ(platform::clipboard_text(), folder + "写真.png\r\n" + folder + "a.png\r\n");
  run("nav.copy");
  EXPECT_EQ(platform::clipboard_text(), folder + "a.png");

  run("NAV.SORT.42");
  EXPECT_FALSE(nav().runcommand("NAV.UP"));
  ui.click("Cancel");
  // The Save dialog takes up the sort order that was set in the Open dialog, so the order outlives
  // the dialog.
  start_save(folder);
  EXPECT_EQ(nav().sortorder(), file_order::as_added_reversed);
}

TEST_F(navigator, hands_only_an_existing_folder_to_the_shell) {
  ASSERT_TRUE(makefolder(folder + "sub"));
  start_open(folder + "sub/");
  ui.click("Explore");
  EXPECT_THAT(ui.host().opened(), ElementsAre(folder + "sub/"));

  std::filesystem::remove(folder + "sub");
  // A file now bears the folder's name, so the path exists and yet is no folder. None of the three
  // places may reach the shell, which leaves the count at the one from the first Explore.
  write_picture("sub");
  for (const std::string& place : {folder + "sub/", std::string("https://example.org/"), std::string("!:/")}) {
    nav().gofolder(place);
    ui.settle();
    run("nav.explore");
    run("nav.showfolder");
  }
  EXPECT_EQ(ui.host().opened().size(), 1U);
}

TEST_F(navigator, adds_edits_and_follows_favourites) {
  ASSERT_TRUE(makefolder(folder + "v1.2"));
  start_open(folder + "v1.2/");
  ui.click("Add");
  ui.click("Home");
  EXPECT_FALSE(ui.enabled("Add"));
  click_row(*nav().parts().favlist, "v1.2");
  EXPECT_EQ(nav().folder(), folder + "v1.2/");

  ui.click("Edit");
  ui.type("/usr/");
  // Enter ends a line in this editor and does not close it, hence the OK. The two rows counted
  // below show that the typed folder joined the first one.
  ui.press(key_code::enter);
  ui.click("OK");
  EXPECT_EQ(nav().parts().favlist->itemcount(), 2);
  click_row(*nav().parts().favlist, "usr");
  EXPECT_EQ(nav().folder(), "/usr/");
}

TEST_F(navigator, says_when_the_favourites_cannot_be_written_or_read) {
  start_open(folder);
  {
    // The block bounds the limit's lifetime, so writing works again for the steps after it.
    const file_size_limit full_disk(3);
    ui.click("Add");
  }
  EXPECT_TRUE(ui.shows(error_text(error::out_of_disk_space)));
  ui.click("Close");

  // mkfifo fails when the path exists, so its success also shows that the failed Add left no
  // partial list behind.
  ASSERT_EQ(mkfifo((folderpath("settings") + "fav.txt").c_str(), S_IRWXU), 0);  // there, and no file to read
  ui.click("Edit");
  EXPECT_TRUE(ui.shows(error_text(error::file_in_use)));
  ui.click("Close");
  EXPECT_FALSE(ui.shows("Edit Favourites List"));
}

}  // namespace
}  // namespace orvin
