/*
 * Runs the file functions on real files in a test host's scratch folder and on the memory drive,
 * whose names begin with "!:/". The tests write, read, copy and link files, then check the
 * contents, the reported error and what is left in the folder. Tests that depend on missing rights
 * use a folder under /tmp and act there as an ordinary user, because root is not stopped by file
 * permissions. The fixture resets the memory drive after each test.
 */
#include "core/files/files.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

#include "core/encoding/compression.h"
#include "core/files/memory_files.h"
#include "support/files/file_size_limit.h"
#include "support/files/temporary_folder.h"
#include "support/worlds/test_host.h"

namespace orvin {
namespace {

namespace fs = std::filesystem;

class files : public testing::Test {
protected:
  // This body runs before the members are destroyed, so the host is still there during the reset.
  ~files() override { reset_ramdisk(); }

  std::string at(const std::string& name) const { return host_.scratch_folder() + name; }
  // Lets a test notice stray files, such as a temporary one left by a failed save.
  std::size_t entry_count() const { return platform::read_folder(at("")).size(); }
  // The substitute text keeps a failed read from passing as an empty file.
  static std::string content(const std::string& name) { return readtextfile(name).value_or("(unreadable)"); }

private:
  test_host host_;
};

TEST_F(files, every_name_that_the_host_allows_is_written_and_read) {
  // The names include bytes that are not valid UTF-8 and folders that do not exist yet. Each name
  // is also the content, so a mix-up between two files would show.
  for (const auto* name : {"Shot 12:30:05.png", "a?*<>|", "back\\slash", "\xFF\xFE", "new/folders/deep"}) {
    ASSERT_TRUE(writetextfile(at(name), name)) << name;
    EXPECT_EQ(content(at(name)), name);
  }
  // Common Linux file systems take names of up to 255 bytes, so a save that added a suffix to this
  // name for a temporary file would fail.
  ASSERT_TRUE(writetextfile(at(std::string(255, 'n')), ""));
  EXPECT_EQ(content(at(std::string(255, 'n'))), "");
}

TEST_F(files, bad_names_fail_with_their_own_texts) {
  EXPECT_EQ(writetextfile("", "x").text(), "Bad file name");
  EXPECT_EQ(readfile("@a").text(), "Bad file name");
  EXPECT_EQ(writetextfile(at("a/../b"), "x").text(), "Task failed");
  EXPECT_EQ(readfile(at("missing")).text(), "File not found");
  // The memory drive has not been switched on in this test.
  EXPECT_EQ(writetextfile("!:/off", "x").text(), "File in use / access denied");
  // A refused name must not leave a file behind, nor a folder such as "a" made on the way.
  EXPECT_EQ(entry_count(), 0U);
}

TEST_F(files, a_full_disk_leaves_the_old_file_whole) {
  ASSERT_TRUE(writetextfile(at("only copy"), "precious"));
  {
    // The limit makes the write fail partway, as a full disk would, and ends with this block.
    const file_size_limit full_disk(100);
    EXPECT_EQ(writefile(at("only copy"), tstr8(1000)).text(), "Out of disk space");
  }
  EXPECT_EQ(content(at("only copy")), "precious");
  // A second entry would be the remains of the failed save.
  EXPECT_EQ(entry_count(), 1U);
}

TEST_F(files, writing_follows_a_link_and_keeps_the_mode_and_the_owner) {
  ASSERT_TRUE(writetextfile(at("target"), "old"));
  // The mask can only be read by setting it, so it is put back at once.
  const mode_t masked = umask(0);
  umask(masked);
  // DEFFILEMODE is 0666, so a mask of 022 gives 0644.
  EXPECT_EQ(fs::status(at("target")).permissions(), fs::perms(DEFFILEMODE & ~masked));
  // This is 0640, which a new file would not get under a mask of 022, so it shows that the old
  // mode was carried over.
  constexpr fs::perms mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  fs::permissions(at("target"), mode);
  const auto owner = [&] {
    struct stat facts {};
    stat(at("target").c_str(), &facts);
    return std::pair(facts.st_uid, facts.st_gid);
  };
  // Only root may give a file away. With a foreign owner, a save that put a new file in place
  // without restoring the owner would be noticed.
  if (geteuid() == 0) {
    ASSERT_EQ(chown(at("target").c_str(), 65534, 65534), 0);  // someone else's
  }
  const auto first_owner = owner();
  // A relative target is looked up from the link's own folder, not from the current one.
  fs::create_symlink("target", at("link"));
  ASSERT_TRUE(writetextfile(at("link"), "new"));
  EXPECT_TRUE(fs::is_symlink(at("link")));
  EXPECT_EQ(content(at("target")), "new");
  EXPECT_EQ(fs::status(at("target")).permissions(), mode);
  EXPECT_EQ(owner(), first_owner);

  // A link to itself can never be resolved, so the save has to end with an error.
  fs::create_symlink("loop", at("loop"));
  EXPECT_EQ(writetextfile(at("loop"), "x"), error::file_in_use);
}

/// Acts as a user with no rights of its own for as long as it lives, where the test runs as root.
class ordinary_user {
public:
  // Only the effective user changes. The real one stays root, which lets the destructor take the
  // rights back.
  ordinary_user() : was_root_(geteuid() == 0) {
    // Going on as root would make the tests meaningless, so the failure is not passed over.
    if (was_root_ && seteuid(nobody) != 0) throw std::runtime_error("cannot give up the rights of root");
  }
  ~ordinary_user() {
    if (was_root_) (void)seteuid(0);
  }
  // A copy would give root's rights back while the other object still counts on their absence.
  ordinary_user(const ordinary_user&) = delete;
  ordinary_user& operator=(const ordinary_user&) = delete;

  /// Whom the user is.
  [[nodiscard]] static uid_t id() { return geteuid() == 0 ? nobody : geteuid(); }

private:
  static constexpr uid_t nobody = 65534;
  // Kept from the start, because the effective user no longer tells this after the switch.
  bool was_root_;
};

TEST_F(files, a_file_that_may_not_be_written_is_not_replaced) {
  const temporary_folder folder("/tmp");  // which every user may reach
  fs::permissions(folder.path(), fs::perms::all);
  const std::string name = folder.path() + "read only";
  ASSERT_TRUE(writetextfile(name, "precious"));
  fs::permissions(name, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  // The -1 leaves the group alone. The user owns the file and may write to the folder, so
  // replacing the file by renaming would succeed; only the file's own mode speaks against the
  // save.
  ASSERT_EQ(chown(name.c_str(), ordinary_user::id(), static_cast<gid_t>(-1)), 0);  // the user's own file
  {
    const ordinary_user user;
    EXPECT_EQ(writetextfile(name, "lost"), error::file_in_use);
  }
  EXPECT_EQ(content(name), "precious");
  EXPECT_EQ(platform::read_folder(folder.path()).size(), 1U);
}

TEST_F(files, a_link_that_leads_nowhere_names_no_file_but_a_pipe_or_a_device_does) {
  const temporary_folder folder("/tmp");  // which every user may reach
  fs::permissions(folder.path(), fs::perms::all);
  const auto in = [&](const char* name) { return folder.path() + name; };
  ASSERT_TRUE(writetextfile(in("file"), "x"));
  ASSERT_TRUE(makefolder(in("locked/")));
  // Without any rights on the folder, an ordinary user cannot find out whether "locked/x" exists.
  fs::permissions(in("locked"), fs::perms::none);
  ASSERT_EQ(mkfifo(in("pipe").c_str(), S_IRWXU), 0);
  const std::tuple<const char*, const char*, bool> links[] = {
      {"to file", "file", true},       {"to pipe", "pipe", true},           {"to device", "/dev/null", true},
      {"to nothing", "gone", false},   {"through a file", "file/x", false}, {"to itself", "to itself", false},
      {"locked in", "locked/x", true},  // unreachable is not missing
  };
  for (const auto& [name, target, leads_somewhere] : links) fs::create_symlink(target, in(name));

  // The checks need this user, since root could look into "locked" and would find no "x" there.
  const ordinary_user user;
  for (const auto& [name, target, leads_somewhere] : links) {
    EXPECT_EQ(fileexists(in(name)), leads_somewhere) << name;
    if (!leads_somewhere) {
      EXPECT_EQ(readfile(in(name)).outcome(), error::file_not_found) << name;
    }
  }
  EXPECT_EQ(readfile(in("locked in")).outcome(), error::file_in_use);
  EXPECT_TRUE(fileexists(in("pipe")) && fileexists("/dev/null"));
  // Saved to, it makes the file that it leads to.
  ASSERT_TRUE(writetextfile(in("to nothing"), "new"));
  EXPECT_TRUE(fs::is_symlink(in("to nothing")));
  EXPECT_EQ(content(in("gone")), "new");
}

TEST_F(files, a_private_file_is_new_and_for_its_user_alone) {
  ASSERT_TRUE(write_private_file(at("record"), bytes_of("a")));
  EXPECT_EQ(fs::status(at("record")).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  // The link's target does not exist. An ordinary save would create it, but a private one must
  // refuse the link.
  fs::create_symlink("elsewhere", at("trap"));
  EXPECT_FALSE(write_private_file(at("trap"), bytes_of("a")));
  EXPECT_FALSE(fileexists(at("elsewhere")));
}

TEST_F(files, pipes_devices_and_huge_files_fail_at_once) {
  // Opening a pipe with nobody at the other end normally waits, so a plain open would hang the
  // test.
  ASSERT_EQ(mkfifo(at("pipe").c_str(), S_IRWXU), 0);
  EXPECT_EQ(readfile(at("pipe")).outcome(), error::file_in_use);
  EXPECT_EQ(writetextfile(at("pipe"), "x"), error::file_in_use);
  // This device never ends, so reading it to the end would not return.
  EXPECT_EQ(readfile("/dev/zero").outcome(), error::file_in_use);

  ASSERT_TRUE(writetextfile(at("huge"), "head"));
  // The file grows to more bytes than a 32-bit length can hold. Reading it whole is refused, while
  // a small part can still be read.
  fs::resize_file(at("huge"), 5'000'000'000);
  EXPECT_EQ(readfile(at("huge")).outcome(), error::out_of_memory);
  EXPECT_EQ(readfilepart(at("huge"), 0, 4)->bytes.gettext(), "head");
}

TEST_F(files, a_part_is_cut_to_the_file_on_either_drive) {
  enableramdisk("");
  for (const std::string& name : {at("twelve"), std::string("!:/twelve")}) {
    ASSERT_TRUE(writetextfile(name, "0123456789ab"));
    // Ten bytes from position 5 would end at 15; the file ends at 12, so seven bytes come back.
    const result<file_part> part = readfilepart(name, 5, 10);
    ASSERT_TRUE(part);
    EXPECT_EQ(part->bytes.gettext(), "56789ab");
    EXPECT_EQ(part->file_size, 12);
    EXPECT_EQ(part->next_position, 12);
    // A negative start moves to 0 without shortening the length, and a start past the end gives an
    // empty part, not an error.
    EXPECT_EQ(readfilepart(name, -3, 2)->bytes.gettext(), "01");
    EXPECT_EQ(readfilepart(name, 99, 2)->bytes.gettext(), "");
  }
}

TEST_F(files, a_copy_is_skipped_only_for_the_same_file) {
  ASSERT_TRUE(writetextfile(at("img.png"), "picture"));
  // Names that differ only in case are two files here, so the copy has to be made.
  EXPECT_TRUE(copyfile(at("img.png"), at("IMG.PNG")));
  EXPECT_EQ(content(at("IMG.PNG")), "picture");

  // Both names now lead to one file. The copy reports success, and the link count of 2 shows that
  // neither name was given a new file.
  fs::create_hard_link(at("img.png"), at("twin"));
  EXPECT_TRUE(copyfile(at("img.png"), at("twin")));
  EXPECT_EQ(fs::hard_link_count(at("twin")), 2U);
  // Equal names do not excuse a missing source.
  EXPECT_EQ(copyfile(at("missing"), at("missing")), error::file_not_found);
}

TEST_F(files, dates_far_from_today_are_kept) {
  // Times are seconds since 1970: 15,000,000 is about 174 days. The lowest value stops at year 1.
  EXPECT_EQ(filetimetodate(15'000'000).year, 1970);
  EXPECT_EQ(filetimetodate(7'275'000'000).year, 2200);
  EXPECT_EQ(filetimetodate(INT64_MIN).year, 1);
}

TEST_F(files, the_memory_drive_ignores_case_unpacks_and_holds_200_files) {
  enableramdisk("Pictures");
  ASSERT_TRUE(writetextfile("!:/Rose.jpg", "old"));
  const tstr8 packed = *compressbuffer(bytes_of("unpacked"));
  // Packed bytes are stored unpacked, under the same file whatever the case. The cut-off packet
  // that follows is refused and leaves the content alone.
  ASSERT_TRUE(writefile("!:/ROSE.JPG", packed));
  EXPECT_FALSE(writefile("!:/rose.jpg", packed.slice(0, 6)));
  EXPECT_EQ(content("!:/rose.jpg"), "unpacked");

  // With Rose.jpg these 199 files make 200. The drive is then full, and even an entry that names
  // only a folder needs a place, which removing a file frees.
  for (int number = 1; number < 200; ++number) ASSERT_TRUE(writetextfile("!:/deep/" + std::to_string(number), "x"));
  EXPECT_EQ(writetextfile("!:/deep/", ""), error::task_failed);
  EXPECT_TRUE(removefile("!:/deep/1"));
  EXPECT_TRUE(writetextfile("!:/deep/", ""));

  const auto named = [](const char* name) { return testing::Field(&platform::folder_entry::name, name); };
  // The first spelling of the name is kept, and the files below "deep" appear as one folder.
  EXPECT_THAT(listramdisk("!:/"), testing::ElementsAre(named("Rose.jpg"), named("deep")));
}

}  // namespace
}  // namespace orvin
