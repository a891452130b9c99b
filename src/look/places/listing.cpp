/*
 * Produces the ended file list for a folder, or for the drives and special folders when no folder
 * is named. `listfolder` first refreshes the cached places and frees the owner's old pictures,
 * then the helpers append items in a fixed order, and the index is built last. Icons come from
 * `foldericon`, which may store new pictures under the same owner.
 */
#include "look/places/listing.h"

#include "core/files/file_types.h"
#include "core/files/memory_files.h"
#include "core/files/paths.h"
#include "core/system/folders.h"
#include "core/system/shell.h"
#include "look/icons.h"
#include "look/places/custom_icons.h"
#include "look/places/places.h"

namespace orvin {
namespace {

// Each heading is added just before its places, since leading items are shown in the order of
// adding.
void listplaces(tstr8& list, int owner) {
  const auto add_place = [&](const std::string& folder, const std::string& label = {}) {
    filelistadd(list, {file_item_kind::place, foldericon(owner, folder), folder, label});
  };

  filelistadd(list, {.kind = file_item_kind::heading, .name = "Drives"});
  for (const std::string& root : logicaldrives()) add_place(root, drivecaption(root, caption_form::label_and_root));

  filelistadd(list, {.kind = file_item_kind::heading, .name = "Special Folders"});
  for (const std::string& folder : {rootfolder(), folderpath(), folderpath("schemes"), folderpath("settings"),
                                    desktopfolder(), startmenufolder(), programsfolder()}) {
    add_place(folder);
  }
  add_place(tempfolder(), "Portable Temp");
  add_place(windowstempfolder(), "Temp");
  add_place(commontempfolder(), "Common Temp");
}

void list_crumbs(tstr8& list, const std::string& folder, const listing_options& options) {
  // The blank heading goes in only when both folders and files are listed.
  if (options.folders && options.files) filelistadd(list, {.kind = file_item_kind::heading});
  filelistadd(list, {.kind = file_item_kind::crumb});

  // "C:/a/b/" yields the crumbs "C:/", "C:/a/" and "C:/a/b/". The slash at the end is needed for
  // the last of them, and only the first is labelled with a drive caption.
  const std::size_t root_end = folder.find('/');
  for (std::size_t end = root_end; end != std::string::npos; end = folder.find('/', end + 1)) {
    const std::string step = folder.substr(0, end + 1);
    const std::string label = end == root_end ? drivecaption(step, caption_form::label_and_root) : "";
    filelistadd(list, {file_item_kind::crumb, foldericon(options.owner, step), step, label});
  }
}

std::vector<platform::folder_entry> entries_of(const std::string& folder) {
  if (isrealpath(folder)) return platform::read_folder(folder);
  return listramdisk(folder);
}

void list_entries(tstr8& list, const std::string& folder, const listing_options& options) {
  const std::string_view masks = options.masks.empty() ? "*" : options.masks;
  for (const auto& [name, info] : entries_of(folder)) {
    const bool is_folder = info.kind == platform::file_kind::folder;
    // Masks and excluded masks apply to files alone; folders are listed whatever their names.
    const bool wanted = is_folder
                            ? options.folders
                            : options.files && matchmasks(name, masks) && !matchmasks(name, options.exclude_masks);
    if (!wanted) continue;
    filelistadd(list, {.kind = is_folder ? file_item_kind::folder : file_item_kind::file,
                       .icon = is_folder ? foldericon(options.owner, folder + name) : extensionicon(name),
                       .name = name,
                       .size = info.size,
                       .modified = filetimetodate(info.modified)});
  }
}

}  // namespace

result<tstr8> listfolder(std::string_view folder, const listing_options& options) {
  const std::string path = addtrailingslash(folder);
  if (!(options.folders || options.files) || isunsafepath(path)) return error::task_failed;
  // Must precede the listing, because the drives and the standard icons are read from this cache.
  cachespecialfolders();
  // Happens after the checks above, so a refused request leaves the owner's earlier pictures in
  // place. Freeing before the new icons are added lets their slots be used again.
  freecustomicons(options.owner);

  return guard_memory([&]() -> result<tstr8> {
    tstr8 list = filelistinit();
    if (folder.empty()) {
      listplaces(list, options.owner);
    } else {
      if (options.crumbs) list_crumbs(list, path, options);
      list_entries(list, path, options);
    }
    filelistend(list, options.order);
    return list;
  });
}

}  // namespace orvin
