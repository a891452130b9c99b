/*
 * Turns a mount table into the list of volumes to show a person. Each entry is filtered by
 * `is_recognisable`, classified by `kind_of` and kept in a map sorted by mount point, and "/" is
 * put in front. `volume_holding` relies on that order. Everything is judged by the table's text;
 * the mounted file systems themselves are not consulted.
 */
#include "platform/files/volumes.h"

#include <mntent.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>

namespace orvin::platform {
namespace {

using namespace std::string_view_literals;

constexpr std::array removable_places = {"/media/"sv, "/run/media/"sv};
// "/run/" also covers "/run/media/", so the removable places have to be tested before these.
constexpr std::array system_places = {"/boot/"sv, "/dev/"sv, "/efi/"sv, "/etc/"sv, "/proc/"sv, "/run/"sv,
                                      "/snap/"sv, "/sys/"sv, "/tmp/"sv, "/usr/"sv, "/var/"sv};
// Compared as prefixes: "nfs" matches "nfs4" too.
constexpr std::array network_types = {"nfs"sv, "cifs"sv, "smb"sv, "fuse.sshfs"sv, "fuse.rclone"sv, "davfs"sv, "9p"sv};
constexpr std::array disc_types = {"iso9660"sv, "udf"sv};
constexpr std::array memory_types = {"tmpfs"sv, "ramfs"sv};

bool starts_with_any(std::string_view text, std::span<const std::string_view> prefixes) {
  return std::ranges::any_of(prefixes, [text](std::string_view prefix) { return text.starts_with(prefix); });
}

// The views point into the entry that the next `getmntent` overwrites, so a mount is good for one
// turn of the loop.
struct mount {
  std::string_view device;
  std::string_view type;
  std::string root;
};

bool is_recognisable(const mount& mounted) {
  if (starts_with_any(mounted.root, removable_places) || mounted.root.starts_with("/mnt/")) return true;
  if (starts_with_any(mounted.root, system_places)) return false;
  return mounted.device.starts_with("/dev/") || starts_with_any(mounted.type, network_types);
}

volume_kind kind_of(const mount& mounted) {
  if (starts_with_any(mounted.type, network_types)) return volume_kind::network;
  if (starts_with_any(mounted.type, disc_types)) return volume_kind::cd;
  if (starts_with_any(mounted.type, memory_types)) return volume_kind::ram;
  if (mounted.device.starts_with("/dev/fd")) return volume_kind::floppy;
  return starts_with_any(mounted.root, removable_places) ? volume_kind::removable : volume_kind::fixed;
}

}  // namespace

std::vector<volume> mounted_volumes() {
  return volumes_in_table("/proc/self/mounts");
}

std::vector<volume> volumes_in_table(const std::string& table_path) {
  std::map<std::string, volume> by_root;  // a later mount hides an earlier one at the same place
  // A table that cannot be opened leaves only "/" in the result.
  const std::unique_ptr<FILE, int (*)(FILE*)> table(setmntent(table_path.c_str(), "re"), endmntent);
  while (const mntent* entry = table ? getmntent(table.get()) : nullptr) {
    const std::string mount_point = entry->mnt_dir;
    const mount mounted{entry->mnt_fsname, entry->mnt_type, mount_point + "/"};
    if (mount_point == "/" || !is_recognisable(mounted)) continue;
    // Desktops name a mount point after the volume's label.
    by_root[mounted.root] = {mounted.root, mount_point.substr(mount_point.rfind('/') + 1), kind_of(mounted)};
  }

  std::vector<volume> volumes{{.root = "/", .label = "Computer"}};
  for (auto& [root, found] : by_root) volumes.push_back(std::move(found));
  return volumes;
}

const volume& volume_holding(std::span<const volume> volumes, std::string_view path) {
  // A parent sorts before what is mounted inside it, so the last match is the innermost: for
  // "/media/a/b/x", "/media/a/b/" takes over from "/media/a/". The list must not be empty.
  const volume* innermost = &volumes.front();
  for (const volume& candidate : volumes) {
    if (path.starts_with(candidate.root)) innermost = &candidate;
  }
  return *innermost;
}

}  // namespace orvin::platform
