#include "core/files/memory_files.h"

#include <algorithm>

#include "core/encoding/compression.h"
#include "core/files/paths.h"
#include "core/files/sniffer.h"
#include "core/text/text.h"

namespace orvin {
namespace {

constexpr std::size_t most_files = 200;

struct memory_drive {
  bool on = false;
  std::string volume_name = "Samples";
  std::vector<memory_file> files;

  auto find(std::string_view name) {
    return std::ranges::find_if(files, [name](const memory_file& file) { return sametextnocase(file.name, name); });
  }
};

memory_drive& drive() {
  static memory_drive the_drive;
  return the_drive;
}

result<tstr8> unpacked(byte_view content) {
  if (sniffformat(content) == file_format::zip) return decompressbuffer(content);
  return guard_memory([content]() -> result<tstr8> { return tstr8(content); });
}

}  // namespace

void enableramdisk(std::string_view volume_name) {
  drive().on = true;
  if (!volume_name.empty()) drive().volume_name = volume_name;
}

void reset_ramdisk() {
  drive() = {};
}

std::string ramdisk_name() {
  return drive().volume_name;
}

bool isramdiskpath(std::string_view name) {
  return drive().on && isstoreletter(name);
}

bool ramfileexists(std::string_view name) {
  return findramfile(name) != nullptr;
}

const memory_file* findramfile(std::string_view name) {
  const auto found = drive().find(name);
  return found == drive().files.end() ? nullptr : &*found;
}

status writeramfile(std::string_view name, byte_view content) {
  if (!isramdiskpath(name)) return error::task_failed;
  result<tstr8> bytes = unpacked(content);
  if (!bytes) return bytes.failure();

  std::vector<memory_file>& files = drive().files;
  auto file = drive().find(name);
  if (file == files.end()) {
    if (files.size() == most_files) return error::task_failed;
    file = files.insert(file, {.name = std::string(name)});
  }
  file->content = *std::move(bytes);
  file->modified = platform::current_file_time();
  return {};
}

bool deleteramfile(std::string_view name) {
  if (const auto found = drive().find(name); found != drive().files.end()) drive().files.erase(found);
  return drive().on;
}

std::vector<platform::folder_entry> listramdisk(std::string_view folder) {
  const std::string listed = addtrailingslash(folder);
  std::vector<platform::folder_entry> entries;
  for (const memory_file& file : drive().files) {
    if (noendslash(file.name)) {
      if (!sametextnocase(pathfolder(file.name), listed)) continue;
      entries.push_back(
          {pathfilename(file.name), {platform::file_kind::regular, file.content.length(), file.modified}});
    } else if (file.name.size() > listed.size() && starts_with_nocase(file.name, listed)) {
      entries.push_back({lastpathpart(file.name), {platform::file_kind::folder, 0, file.modified}});
    }
  }
  return entries;
}

}  // namespace orvin
