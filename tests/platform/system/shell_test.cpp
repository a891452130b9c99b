/*
 * Checks that starting programs and converting file names to URIs and back keep each name exact,
 * whatever bytes it holds.
 */
#include "platform/system/shell.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <filesystem>

#include "platform/desktop/uri.h"
#include "support/files/temporary_folder.h"
#include "support/worlds/x_session.h"

namespace orvin::platform {
namespace {

TEST(start_program, passes_each_argument_untouched_and_leaves_no_child) {
  const temporary_folder folder;
  // A shell would split or run parts of this name, so a file with exactly this name shows that
  // none took part.
  const std::string names[] = {folder.path() + "a b; $(c) \xFF"};
  ASSERT_TRUE(start_program(find_program("touch"), names));
  // -1 means that there is no child to wait for; a child still running would give 0.
  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
  EXPECT_TRUE(eventually([&] { return std::filesystem::exists(names[0]); }));
  EXPECT_FALSE(start_program(folder.path() + "missing"));
}

TEST(file_uris, carry_any_name_byte_for_byte) {
  // The percent sign must itself be escaped, or "%41" would come back as "A".
  const std::string name = "/tmp/a b#c?%41\\\n\xFF" + std::string(300, 'x');
  EXPECT_THAT(file_uri(name), testing::StartsWith("file:///tmp/a%20b%23c%3F%2541%5C%0A%FF"));
  EXPECT_THAT(local_files(file_uri(name) + "\r\n"), testing::ElementsAre(name));
}

TEST(file_uris, give_only_local_files_and_normalise_them) {
  // Comments, other schemes, other hosts, relative paths and names with a zero byte are skipped.
  // Lines may end in either style, and the last needs no ending.
  EXPECT_THAT(local_files("# comment\r\n"
                          "https://example.org/a.png\r\n"
                          "file://elsewhere.example/b.png\r\n"
                          "file:relative.png\r\n"
                          "file:///cut%00short.png\r\n"
                          "file://localhost/x/./y/../c.png\n"
                          "file:/d.png"),
              testing::ElementsAre("/x/c.png", "/d.png"));
}

}  // namespace
}  // namespace orvin::platform
