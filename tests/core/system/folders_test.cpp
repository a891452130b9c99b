/*
 * Checks where the program keeps its folders: beside itself, or in the user's data folder when its
 * own folder cannot be written. It also checks the desktop and documents folders, which depend on
 * the user's configuration. The tests change the environment between calls, so each answer has to
 * follow the present state and not an earlier one.
 */
#include "core/system/folders.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "core/files/files.h"
#include "core/system/shell.h"
#include "support/files/read_only_folder.h"
#include "support/worlds/test_host.h"

namespace orvin {
namespace {

TEST(folders, lie_beside_the_program_and_are_made_when_asked_for) {
  const test_host host;
  const std::string maker = host.program_folder() + "Korvel Works/";
  EXPECT_EQ(area_path("a/b?"), maker + "a/b-/");
  // Naming an area does not create it, whereas the settings paths below do make their folder.
  EXPECT_FALSE(folderexists(maker));

  EXPECT_EQ(syssettingspath(), maker + "settings/sys-orvin.ini");
  EXPECT_EQ(prgfilepath("CUR"), maker + "settings/prg-orvin.cur");
  EXPECT_EQ(sysfilepath(""), maker + "settings/sys-orvin");
  EXPECT_TRUE(folderexists(maker + "settings/"));
}

TEST(folders, never_lead_out_of_the_maker_folder) {
  const test_host host;
  // Both dots are replaced, so no part of the name can climb to a parent folder.
  EXPECT_EQ(area_path(".."), folderpath() + "--/");
  EXPECT_EQ(area_path("a/../../b"), folderpath() + "a/--/--/b/");
}

TEST(folders, move_to_the_data_folder_when_the_program_folder_cannot_be_written) {
  test_host host;
  // Permissions would not stop a test that runs as root.
  std::filesystem::remove(host.program_folder());
  EXPECT_EQ(tempfolder(), host.home_folder() + ".local/share/Korvel Works/temp/");
  host.set_environment("XDG_DATA_HOME", host.scratch_folder());
  EXPECT_EQ(folderpath(), host.scratch_folder() + "Korvel Works/");

  // The folder exists again but is read-only, so its mere presence must not bring the program back
  // to it.
  std::filesystem::create_directory(host.program_folder());
  const read_only_folder locked(host.program_folder());
  if (!locked.available()) GTEST_SKIP() << locked.reason();
  EXPECT_EQ(syssettingspath(), host.scratch_folder() + "Korvel Works/settings/sys-orvin.ini");
  // This succeeds only if asking for the path has made the settings folder.
  EXPECT_TRUE(writetextfile(syssettingspath(), "sparkle: 1\r\n"));
  EXPECT_FALSE(folderexists(host.program_folder() + "Korvel Works/"));
}

TEST(special_folders, follow_the_users_configuration_and_fall_back_to_the_temporary_folder) {
  test_host host;
  ASSERT_TRUE(writetextfile(host.home_folder() + ".config/user-dirs.dirs", "XDG_DESKTOP_DIR=\"$HOME/Bureau\"\n"));
  EXPECT_EQ(desktopfolder(), host.home_folder() + "Bureau/");

  // Without a home there is no desktop folder to find. The temporary folder takes its place and is
  // created, but documents get an empty answer.
  host.set_environment("HOME", "");
  host.set_environment("TMPDIR", host.scratch_folder() + "new");
  EXPECT_EQ(desktopfolder(), host.scratch_folder() + "new/");
  EXPECT_TRUE(folderexists(host.scratch_folder() + "new/"));
  EXPECT_EQ(specialfolder(platform::user_folder::documents), "");
}

}  // namespace
}  // namespace orvin
