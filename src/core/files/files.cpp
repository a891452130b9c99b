#include "core/files/files.h"

#include <algorithm>
#include <limits>

#include "core/files/memory_files.h"
#include "core/files/paths.h"
#include "core/text/text.h"

namespace orvin {
namespace {

using platform::file_kind;

constexpr std::int64_t whole_file = -1;

status check_name(std::string_view name) {
  if (name.empty() || isatname(name)) return error::bad_file_name;
  if (isunsafepath(name)) return error::task_failed;
  return {};
}

std::optional<file_kind> kind_on_host(std::string_view name) {
  const auto info = isrealpath(name) ? platform::examine_file(std::string(name)) : std::nullopt;
  if (!info) return std::nullopt;
  return info->kind;
}

/// A link that leads nowhere names no file; a pipe or a device does.
bool is_a_file(std::optional<file_kind> kind) {
  return kind && kind != file_kind::folder && kind != file_kind::dangling_link;
}

status status_of(platform::write_outcome outcome) {
  switch (outcome) {
    case platform::write_outcome::written: return {};
    case platform::write_outcome::incomplete: return error::out_of_disk_space;
    case platform::write_outcome::refused: break;
  }
  return error::file_in_use;
}

/// How many bytes a request gets from a file of that size.
std::int64_t length_available(std::int64_t file_size, std::int64_t position, std::int64_t length) {
  const std::int64_t rest = std::max<std::int64_t>(file_size - position, 0);
  return length < 0 ? rest : std::min(length, rest);
}

result<file_part> read_from_memory(std::string_view name, std::int64_t position, std::int64_t length) {
  const memory_file* file = findramfile(name);
  if (file == nullptr) return error::file_not_found;
  const std::int64_t size = file->content.length();
  const std::int64_t count = length_available(size, position, length);
  return file_part{tstr8(file->content.getspan().subspan(std::min(position, size), count)), size, position + count};
}

result<file_part> read_from_host(std::string_view name, std::int64_t position, std::int64_t length) {
  const auto kind = kind_on_host(name);
  if (!is_a_file(kind)) return error::file_not_found;
  // Merely opening a device can have effects.
  const auto file = kind == file_kind::regular ? platform::input_file::open(std::string(name)) : std::nullopt;
  if (!file) return error::file_in_use;

  const std::int64_t wanted = length_available(file->size(), position, length);
  if (wanted > std::numeric_limits<int>::max()) return error::out_of_memory;
  tstr8 bytes;
  bytes.setcapacity(static_cast<int>(wanted));
  bytes.commit(file->read(position, bytes.spare()));

  const std::int64_t received = bytes.length();
  const std::int64_t needed = wanted == file->size() ? wanted : std::min<std::int64_t>(wanted, 1);
  if (received < needed) return error::out_of_memory;
  return file_part{std::move(bytes), file->size(), position + received};
}

bool same_file(std::string_view first, std::string_view second) {
  if (isramdiskpath(first)) return sametextnocase(first, second);
  return platform::same_file(std::string(first), std::string(second));
}

}  // namespace

bool fileexists(std::string_view name) {
  if (isramdiskpath(name)) return ramfileexists(name);
  return is_a_file(kind_on_host(name));
}

bool folderexists(std::string_view folder) {
  if (!isramdiskpath(folder)) return kind_on_host(folder) == file_kind::folder;
  const std::string path = addtrailingslash(folder);
  return path == store_root || ramfileexists(path);
}

bool makefolder(std::string_view folder) {
  if (!check_name(folder)) return false;
  return isrealpath(folder) ? platform::make_folders(std::string(folder)) : folderexists(folder);
}

bool removefile(std::string_view name) {
  if (isunsafepath(name)) return false;
  if (isramdiskpath(name)) return deleteramfile(name);
  return !isrealpath(name) || platform::remove_file(std::string(name));
}

result<file_part> readfilepart(std::string_view name, std::int64_t position, std::int64_t length) {
  if (const status checked = check_name(name); !checked) return checked.failure();
  const auto read = isramdiskpath(name) ? read_from_memory : read_from_host;
  return guard_memory([&] { return read(name, std::max<std::int64_t>(position, 0), length); });
}

result<tstr8> readfile(std::string_view name) {
  result<file_part> part = readfilepart(name, 0, whole_file);
  if (!part) return part.failure();
  return std::move(part->bytes);
}

result<std::string> readtextfile(std::string_view name) {
  const result<tstr8> bytes = readfile(name);
  if (!bytes) return bytes.failure();
  return guard_memory([&]() -> result<std::string> { return bytes->gettext(); });
}

status writefile(std::string_view name, byte_view content) {
  if (const status checked = check_name(name); !checked) return checked;
  if (isramdiskpath(name)) return writeramfile(name, content);
  const std::string folder = pathfolder(name);
  if (!isrealpath(name) || !(folder.empty() || makefolder(folder))) return error::file_in_use;
  return status_of(platform::replace_file(std::string(name), content));
}

status writetextfile(std::string_view name, std::string_view text) {
  return writefile(name, bytes_of(text));
}

status write_private_file(std::string_view name, byte_view content) {
  if (const status checked = check_name(name); !checked) return checked;
  if (!isrealpath(name)) return error::file_in_use;
  return status_of(platform::create_private_file(std::string(name), content));
}

status copyfile(std::string_view source, std::string_view target) {
  if (!fileexists(source)) return error::file_not_found;
  if (same_file(source, target)) return {};
  const result<tstr8> content = readfile(source);
  return content ? writefile(target, *content) : content.outcome();
}

calendar_time filetimetodate(std::int64_t file_time) {
  constexpr std::int64_t early_in_year_1 = -62'135'510'400;
  constexpr std::int64_t late_in_year_9999 = 253'402'214'399;
  return platform::local_time(std::clamp(file_time, early_in_year_1, late_in_year_9999));
}

}  // namespace orvin
