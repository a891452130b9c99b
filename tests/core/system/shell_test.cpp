/*
 * Checks the shell functions by what they leave outside the program: the error texts the host
 * collected, the desktop entry on disk and the programs the host was asked to open.
 */
#include "core/system/shell.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "core/files/files.h"
#include "support/files/temporary_folder.h"
#include "support/worlds/test_host.h"
#include "support/worlds/x_session.h"

namespace orvin {
namespace {

TEST(error_box, shows_display_text_and_nothing_for_no_bytes) {
  const test_host host;
  showerrorbuffer({});
  // Byte 0x80 is the euro sign in the display code page, and the box receives it as UTF-8.
  showerrorbuffer(bytes_of("5 \x80"));
  EXPECT_THAT(host.errors(), testing::ElementsAre("5 \u20ac"));
}

TEST(shortcut, replaces_the_old_file_with_a_valid_entry_that_no_name_can_break_out_of) {
  const temporary_folder folder;
  const std::string link = folder.path() + "My link.desktop";
  // Written raw, the line break would start a second Exec key. The entry must hold a backslash and
  // an n instead.
  const std::string arguments[] = {"two words", "line\nExec=evil"};
  ASSERT_TRUE(writetextfile(link, "old"));
  ASSERT_TRUE(createshelllink(link, R"(/opt/100% "a" $b `c` \d/orvin)", arguments));

  const std::string entry = readtextfile(link).value_or("");
  EXPECT_THAT(entry, testing::HasSubstr("\nName=My link\n"));
  // Quotes, dollars and backticks get two backslashes, one for the quoting in Exec and one for the
  // string escape around it; a backslash thus becomes four, and a percent sign is doubled.
  EXPECT_THAT(
      entry, testing::HasSubstr(R"(Exec="/opt/100%% \\"a\\" \\$b \\`c\\` \\\\d/orvin" "two words" "line\nExec=evil")"));
  EXPECT_EQ(run_program({"desktop-file-validate", link}), "");
  EXPECT_FALSE(createshelllink(folder.path() + "missing/link.desktop", "/bin/true"));
}

TEST(volume_control, is_searched_for_once) {
  test_host host;
  const std::string mixer = host.scratch_folder() + "pavucontrol";
  host.set_environment("PATH", host.scratch_folder());
  runvolumecontrol();
  // The program appears only after the failed search, whose result is remembered until
  // forget_volume_control drops it.
  std::filesystem::create_symlink("/bin/true", mixer);
  EXPECT_FALSE(hasvolumecontrol());

  forget_volume_control();
  runvolumecontrol();
  EXPECT_THAT(host.opened(), testing::ElementsAre(mixer));
}

}  // namespace
}  // namespace orvin
