/*
 * Answers what drives exist, what they are called and which icon a folder gets. The answers draw
 * on a static snapshot of mounted volumes and special folders, which `cachespecialfolders`
 * replaces as a whole. A folder's own picture lives in a file whose name is derived from the
 * folder's path; it is read for `foldericon`, which hands it to the custom icon store.
 */
#include "look/places/places.h"

#include <algorithm>

#include "core/files/files.h"
#include "core/files/memory_files.h"
#include "core/files/paths.h"
#include "core/system/folders.h"
#include "core/system/shell.h"
#include "look/places/custom_icons.h"

namespace orvin {
namespace {

using platform::volume_kind;

struct special_place {
  std::string folder;
  icon_id icon;
};

struct known_places {
  // The initializer runs for each new object, so the volumes are known from the first use, while
  // `special` stays empty until the cache is filled.
  std::vector<platform::volume> volumes = platform::mounted_volumes();
  std::vector<special_place> special;
};

known_places& places() {
  static known_places the_places;
  return the_places;
}

platform::volume drive_of(std::string_view path) {
  // The memory store is not looked up among the mounted volumes, so its letter is tested first.
  if (isstoreletter(path)) return {std::string(store_root), ramdisk_name(), volume_kind::ram};
  return platform::volume_holding(places().volumes, path);
}

icon_id drive_icon(volume_kind kind) {
  switch (kind) {
    case volume_kind::cd: return icon_id::optical_disc;
    case volume_kind::removable:
    case volume_kind::floppy:
    case volume_kind::network: return icon_id::removable_drive;
    case volume_kind::fixed:
    case volume_kind::ram: break;
  }
  return icon_id::disk;
}

icon_id standard_icon(const std::string& folder) {
  // Only the root itself gets a drive icon; a folder further down differs from `root` and goes on
  // to the special places, where the whole path must match.
  if (drive_of(folder).root == folder) return drive_icon(drivekind(folder));
  const auto found = std::ranges::find(places().special, folder, &special_place::folder);
  return found == places().special.end() ? icon_id::folder : found->icon;
}

std::string picture_file_of(std::string_view folder) {
  return asfolderpath(folder) + ".kw.tea";
}

}  // namespace

void cachespecialfolders() {
  // Leaving `volumes` out makes its default initializer run again, so this also picks up drives
  // that have come or gone.
  places() = {.special = {{rootfolder(), icon_id::open},
                          {folderpath("settings"), icon_id::settings},
                          {folderpath("schemes"), icon_id::schemes},
                          {startmenufolder(), icon_id::start_menu},
                          {desktopfolder(), icon_id::desktop},
                          {programsfolder(), icon_id::programs},
                          {folderpath(), icon_id::maker}}};
}

std::vector<std::string> logicaldrives() {
  std::vector<std::string> roots;
  for (const platform::volume& mounted : places().volumes) roots.push_back(mounted.root);
  if (isramdiskpath(store_root)) roots.emplace_back(store_root);
  return roots;
}

bool drivepresent(std::string_view path) {
  return isrealpath(path) || isramdiskpath(path);
}

volume_kind drivekind(std::string_view path) {
  return drive_of(path).kind;
}

std::string drivecaption(std::string_view path, caption_form form) {
  if (!drivepresent(path)) return {};
  auto [root, label, kind] = drive_of(path);
  if (form == caption_form::label) return label;
  // Drops the last character, so a root "C:/" labelled "System" gives "System (C:)". A root of one
  // character, such as "/", is kept.
  if (root.size() > 1) root.pop_back();
  return label + " (" + root + ")";
}

icon_id foldericon(int owner, std::string_view folder) {
  if (owner > 0) {
    const result<tstr8> picture = readfolderimage(folder);
    // A missing, oversized or invalid picture, or a full store, ends in `none`, and the standard
    // icon is used instead.
    const icon_id own = picture ? addcustomicon(owner, *picture) : icon_id::none;
    if (own != icon_id::none) return own;
  }
  return standard_icon(asfolderpath(folder));
}

result<tstr8> readfolderimage(std::string_view folder) {
  if (folder.empty()) return error::bad_file_name;
  result<file_part> part = readfilepart(picture_file_of(folder), 0, largest_custom_icon_length);
  if (!part) return part.failure();
  // The read stops at the limit, so the size of the whole file is what reveals a longer one; its
  // cut-off bytes are not passed on.
  if (part->file_size > largest_custom_icon_length) return error::data_corrupt;
  return std::move(part->bytes);
}

status writefolderimage(std::string_view folder, byte_view picture) {
  if (folder.empty()) return error::bad_file_name;
  // An empty picture means removal of the file. Any failure to remove it is reported as
  // `file_in_use`, whatever the cause.
  if (!picture.empty()) return writefile(picture_file_of(folder), picture);
  return removefile(picture_file_of(folder)) ? status() : error::file_in_use;
}

}  // namespace orvin
