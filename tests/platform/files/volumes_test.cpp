/*
 * Checks which lines of a mount table become volumes, and which volume holds a given path.
 */
#include "platform/files/volumes.h"

#include <gmock/gmock.h>

#include <fstream>

#include "support/worlds/test_host.h"

namespace orvin::platform {
namespace {

TEST(volumes, are_those_that_a_person_would_recognise) {
  const test_host host;
  const std::string table = host.scratch_folder() + "mounts";
  // The raw string keeps \040, the table's octal form of a blank, as four characters. The stream
  // is a temporary, so the file is closed before it is read.
  std::ofstream(table) << R"(/dev/sda2 / ext4 rw 0 0
proc /proc proc rw 0 0
/dev/sda1 /boot/efi vfat rw 0 0
/dev/loop3 /snap/core/1 squashfs ro 0 0
/dev/sdb1 /media/ann/MY\040STICK vfat rw 0 0
/dev/sr0 /run/media/ann/DISC iso9660 ro 0 0
nas:/photos /home/ann/nas nfs4 rw 0 0
/dev/sda3 /home ext4 rw 0 0
)";
  const std::vector<volume> volumes = volumes_in_table(table);
  // System mounts are left out, the rest are sorted by root, and each root ends in a slash.
  EXPECT_THAT(volumes, testing::ElementsAre(volume{"/", "Computer"}, volume{"/home/", "home"},
                                            volume{"/home/ann/nas/", "nas", volume_kind::network},
                                            volume{"/media/ann/MY STICK/", "MY STICK", volume_kind::removable},
                                            volume{"/run/media/ann/DISC/", "DISC", volume_kind::cd}));

  EXPECT_EQ(volume_holding(volumes, "/home/ann/nas/a.png").label, "nas");
  // The slash at the end of a root matters: "/home/ann/nas" also begins this path, but
  // "/home/ann/nas/" does not.
  EXPECT_EQ(volume_holding(volumes, "/home/ann/nasty.png").label, "home");
  EXPECT_EQ(volume_holding(volumes, "/usr/").root, "/");
  // Without a readable table there is still one volume.
  EXPECT_EQ(volumes_in_table(table + ".missing").size(), 1U);
}

}  // namespace
}  // namespace orvin::platform
