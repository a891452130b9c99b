/*
 * Checks the rules for paths, file types and masks, mostly by passing in plain strings. The test
 * of absolute_path is different: it builds real folders and a link and changes the current folder,
 * because the answer depends on both.
 */
#include "core/files/paths.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/files/file_types.h"
#include "support/worlds/test_host.h"

namespace orvin {
namespace {

using namespace std::string_view_literals;

TEST(paths, new_names_are_made_safe) {
  // A name loses the "/", ":" and "@" that a path may keep.
  EXPECT_EQ(safefilename("a\tb:c@d=e/f\\é"), "a-b-c-d=e-f-é");
  EXPECT_EQ(safenameorpath("/a:b/c@d|e", safe_as::path), "/a:b/c@d-e");
}

TEST(paths, only_climbing_out_of_a_folder_is_unsafe) {
  // The encoded separators %2f and %5C count after "..", but a plain backslash does not, as the
  // second list shows. The sv suffix keeps the zero byte inside the last text.
  for (const auto path : {"../a"sv, "/a/../b"sv, "/a/..%2fb"sv, "/a/..%5Cb"sv, "/a\0b"sv}) {
    EXPECT_TRUE(isunsafepath(path)) << path;
  }
  for (const auto* path : {"", "/Shot 12:30:05.png", "/a?*<>|", "/Wait.../a.png", "/a/..\\b", "/a/..b"}) {
    EXPECT_FALSE(isunsafepath(path)) << path;
  }
}

TEST(paths, split_at_slashes_only) {
  EXPECT_EQ(pathfolder("/a/b\\c.png"), "/a/");
  EXPECT_EQ(pathfilename("/a/b\\c.png"), "b\\c.png");
  EXPECT_EQ(pathfolder("c.png"), "");
  // Only a dot after the last slash starts an extension, so "/a.d/b" has none.
  EXPECT_EQ(pathext("/a.d/b.tar.GZ"), "GZ");
  EXPECT_EQ(pathext("/a.d/b"), "");
  // The fallback is used for an empty extension and is put in lower case too.
  EXPECT_EQ(pathextlower("b.", "PNG"), "png");
  EXPECT_EQ(lastpathpart("/a/b/"), "b");
  EXPECT_EQ(lastpathpart("/"), "?");
  EXPECT_EQ(asfolderpath("!:/a"), "!:/a/");
  EXPECT_EQ(asfolderpath("a"), "a");
}

TEST(paths, names_from_outside_become_absolute_as_the_host_reads_them) {
  namespace fs = std::filesystem;
  const test_host host;
  // The scratch folder may itself be reached through a link, and the current folder is reported
  // with links resolved.
  const std::string top = fs::canonical(host.scratch_folder()).string() + "/";
  fs::create_directories(top + "real/inner");
  fs::create_symlink("real/inner", top + "link");
  // The current folder belongs to the whole process, so it is put back at the end for later tests.
  const fs::path previous = fs::current_path();
  fs::current_path(top + "real");

  EXPECT_EQ(absolute_path("@2x.png"), top + "real/@2x.png");
  EXPECT_EQ(absolute_path("./..//a.png"), top + "a.png");
  // The link leads to real/inner, so ".." after it means real and not top. Simply striking out
  // "link/.." would give top + "a.png".
  EXPECT_EQ(absolute_path("../link/../a.png"), top + "real/a.png");
  // A link at the end of the path is kept, not followed.
  EXPECT_EQ(absolute_path("../link"), top + "link");
  EXPECT_EQ(absolute_path("missing/../inner/"), top + "real/inner/");
  EXPECT_EQ(absolute_path("/../../a"), "/a");
  fs::current_path(previous);
}

TEST(paths, the_portable_form_follows_the_programs_volume) {
  EXPECT_EQ(makeportablepath("/media/stick/Photos/", "/media/stick/"), "?:/Photos/");
  EXPECT_EQ(expandportablepath("?:/Photos/", "/mnt/usb/"), "/mnt/usb/Photos/");
  // The volume must match as a whole folder, not just as the beginning of a longer name.
  EXPECT_EQ(makeportablepath("/media/sticky/", "/media/stick/"), "/media/sticky/");
  // Each absolute path begins with "/", so a program on the root volume leaves paths as they are.
  EXPECT_EQ(makeportablepath("/home/", "/"), "/home/");
}

TEST(file_types, are_described_by_key_or_by_name) {
  const auto cursors = describefiletype("cur+ani");
  ASSERT_TRUE(cursors);
  EXPECT_EQ(cursors->description, "All Cursors (cur;ani)");
  EXPECT_EQ(cursors->masks, "*.cur;*.ani");
  EXPECT_EQ(describefiletype("A.PNG").value().key, "png");
  EXPECT_EQ(describefiletype("*").value().masks, "*");
  EXPECT_FALSE(describefiletype("tar"));
}

TEST(file_types, the_first_known_format_decides_the_extension) {
  EXPECT_EQ(fixextension("a.PNG", "png"), "a.PNG");
  // The unknown "tar" is passed over and "png" comes next, so "jpeg" is not considered although it
  // is listed.
  EXPECT_EQ(fixextension("a.jpeg", "tar;png+gif+jpeg"), "a.png");
  EXPECT_EQ(fixextension("a.jpg.?", "png"), "a.jpg.png");
  EXPECT_EQ(fixextension("a", "png"), "a.png");
  EXPECT_EQ(fixextension("a.jpg", "png", wrong_extension::append), "a.jpg.png");
  EXPECT_EQ(fixextension("a.jpg", "*"), "a.jpg");
  EXPECT_EQ(fixextension("a.jpg", "tar"), "a.jpg");
}

TEST(file_types, masks_know_only_the_star) {
  // One fitting mask in the list is enough, and the empty one between two semicolons does no harm.
  for (const auto* masks : {"*", "*.gif;;*.png", "photo.png", "ph*ng", "p*OT*g", "**"}) {
    EXPECT_TRUE(matchmasks("Photo.PNG", masks)) << masks;
  }
  // "ph*ho*" fails because the "h" taken by "ph" cannot be used again for "ho".
  for (const auto* masks : {"", ";", "photo", "photo.pn?", "photo.*.png", "ph*ho*", "p*o*o*g"}) {
    EXPECT_FALSE(matchmasks("Photo.PNG", masks)) << masks;
  }
}

}  // namespace
}  // namespace orvin
