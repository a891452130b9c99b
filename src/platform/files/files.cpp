#include "platform/files/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <filesystem>
#include <memory>
#include <random>
#include <utility>

namespace orvin::platform {
namespace {

namespace fs = std::filesystem;

constexpr mode_t owner_only = S_IRUSR | S_IWUSR;
constexpr mode_t as_the_umask_allows = DEFFILEMODE;

file_info info_from(const struct stat& facts) {
  if (S_ISREG(facts.st_mode)) return {file_kind::regular, facts.st_size, facts.st_mtime};
  return {S_ISDIR(facts.st_mode) ? file_kind::folder : file_kind::other, 0, facts.st_mtime};
}

std::optional<file_info> examine_in(int folder, const char* name) {
  struct stat facts {};
  if (fstatat(folder, name, &facts, 0) == 0) return info_from(facts);
  // A link that this user may not follow can still lead somewhere; one to a missing name, or in a loop, leads nowhere.
  const bool leads_nowhere = errno == ENOENT || errno == ENOTDIR || errno == ELOOP;
  if (fstatat(folder, name, &facts, AT_SYMLINK_NOFOLLOW) != 0) return std::nullopt;
  if (S_ISLNK(facts.st_mode) && leads_nowhere) return file_info{file_kind::dangling_link, 0, facts.st_mtime};
  return info_from(facts);
}

/// The name at the end of a chain of links, which need not exist; nothing for a chain that loops.
std::optional<fs::path> follow_links(fs::path path) {
  constexpr int longest_chain = 40;
  for (int step = 0; step < longest_chain; ++step) {
    std::error_code not_a_link;
    const fs::path target = fs::read_symlink(path, not_a_link);
    if (not_a_link) return path;
    path = path.parent_path() / target;
  }
  return std::nullopt;
}

descriptor create_exclusively(const fs::path& path, mode_t mode) {
  return descriptor(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
}

/// Why a file could not be created, judged by errno.
write_outcome creation_failure() {
  return errno == ENOSPC || errno == EDQUOT ? write_outcome::incomplete : write_outcome::refused;
}

bool write_all(const descriptor& file, std::span<const std::uint8_t> content) {
  while (!content.empty()) {
    const ssize_t count = TEMP_FAILURE_RETRY(::write(file.number(), content.data(), content.size()));
    if (count <= 0) return false;
    content = content.subspan(count);
  }
  return true;
}

/// File systems that know no owners or modes refuse both, which is no reason to lose the save.
void inherit_access(const descriptor& file, const struct stat& predecessor) {
  std::ignore = fchown(file.number(), predecessor.st_uid, predecessor.st_gid);
  fchmod(file.number(), predecessor.st_mode & ACCESSPERMS);
}

bool flush_to_disk(const descriptor& file) {
  return fsync(file.number()) == 0 || errno == EINVAL;  // EINVAL: this file system has nothing to flush
}

/// A name for new content beside its target, hidden from listings.
fs::path temporary_beside(const fs::path& target) {
  return target.parent_path() / (".saving-" + std::to_string(std::random_device{}()));
}

/// The new content's file in the target's folder. It has no name, and so vanishes with the process that writes it,
/// unless the file system knows no unnamed files: then it has a hidden one.
struct new_file {
  descriptor file;
  fs::path name;  ///< empty for an unnamed file
};

new_file create_beside(const fs::path& target, mode_t mode) {
  const fs::path folder = target.has_parent_path() ? target.parent_path() : ".";
  descriptor unnamed(::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
  // EISDIR: a kernel that predates unnamed files takes the request for opening the folder.
  if (unnamed || (errno != EOPNOTSUPP && errno != EISDIR)) return {std::move(unnamed), {}};
  fs::path name = temporary_beside(target);
  return {create_exclusively(name, mode), std::move(name)};
}

/// Links an unnamed file to a free name. Linking the descriptor itself takes a privilege on most kernels; the
/// process's own table of descriptors serves everyone.
bool link_to(const descriptor& file, const fs::path& name) {
  if (linkat(file.number(), "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0) return true;
  if (errno != ENOENT && errno != EPERM) return false;
  const std::string handle = "/proc/self/fd/" + std::to_string(file.number());
  return linkat(AT_FDCWD, handle.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
}

bool move_into_place(const fs::path& temporary, const fs::path& target) {
  if (rename(temporary.c_str(), target.c_str()) == 0) return true;
  unlink(temporary.c_str());
  return false;
}

/// Gives a finished unnamed file the target's name. A free name is linked at once. No call links over a name that is
/// taken, so the file gets a hidden name first and is renamed from there at once, two calls in a row: only a writer
/// killed between the two leaves something behind, the whole new file under that name.
write_outcome name_unnamed(const descriptor& file, const fs::path& target, bool taken) {
  if (!taken && link_to(file, target)) return write_outcome::written;
  if (!taken && errno != EEXIST) return creation_failure();
  const fs::path temporary = temporary_beside(target);
  if (!link_to(file, temporary)) return creation_failure();
  return move_into_place(temporary, target) ? write_outcome::written : write_outcome::refused;
}

}  // namespace

std::optional<file_info> examine_file(const std::string& path) {
  return examine_in(AT_FDCWD, path.c_str());
}

bool same_file(const std::string& first, const std::string& second) {
  std::error_code failure;
  return fs::equivalent(first, second, failure);
}

std::vector<folder_entry> read_folder(const std::string& folder) {
  std::vector<folder_entry> entries;
  const std::unique_ptr<DIR, int (*)(DIR*)> stream(opendir(folder.c_str()), closedir);
  if (!stream) return entries;
  while (const dirent* entry = readdir(stream.get())) {
    const std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    if (const auto info = examine_in(dirfd(stream.get()), entry->d_name)) entries.push_back({std::string(name), *info});
  }
  return entries;
}

std::string current_folder() {
  std::error_code failure;
  return fs::current_path(failure);
}

std::optional<std::string> resolved_path(const std::string& path) {
  std::error_code failure;
  std::string resolved = fs::canonical(path, failure);
  if (failure) return std::nullopt;
  return resolved;
}

bool make_folders(const std::string& folder) {
  std::error_code failure;
  fs::create_directories(folder, failure);
  return fs::is_directory(folder, failure);
}

bool remove_file(const std::string& path) {
  return unlink(path.c_str()) == 0 || !examine_file(path);
}

bool make_executable(const std::string& path) {
  struct stat facts {};
  if (stat(path.c_str(), &facts) != 0) return false;
  const mode_t readers = facts.st_mode & (S_IRUSR | S_IRGRP | S_IROTH);
  return chmod(path.c_str(), facts.st_mode | readers >> 2) == 0;
}

descriptor::descriptor(descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}

descriptor::~descriptor() {
  close();
}

bool descriptor::close() {
  return number_ < 0 || ::close(std::exchange(number_, -1)) == 0;
}

input_file::input_file(descriptor file, std::int64_t size) : file_(std::move(file)), size_(size) {}

std::optional<input_file> input_file::open(const std::string& path) {
  // Without O_NONBLOCK, opening a pipe waits for its writer.
  descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  struct stat facts {};
  if (!file || fstat(file.number(), &facts) != 0 || !S_ISREG(facts.st_mode)) return std::nullopt;
  return input_file(std::move(file), facts.st_size);
}

std::size_t input_file::read(std::int64_t position, std::span<std::uint8_t> target) const {
  std::size_t received = 0;
  while (received < target.size()) {
    const std::span<std::uint8_t> rest = target.subspan(received);
    const ssize_t count = TEMP_FAILURE_RETRY(pread(file_.number(), rest.data(), rest.size(), position + received));
    if (count <= 0) break;
    received += count;
  }
  return received;
}

write_outcome replace_file(const std::string& path, std::span<const std::uint8_t> content) {
  const std::optional<fs::path> target = follow_links(path);
  if (!target) return write_outcome::refused;
  struct stat old_file {};
  const bool existed = stat(target->c_str(), &old_file) == 0;
  if (existed && !S_ISREG(old_file.st_mode)) return write_outcome::refused;
  // Renaming would replace even a file that its owner made read-only: take only what could be written in place.
  if (existed && faccessat(AT_FDCWD, target->c_str(), W_OK, AT_EACCESS) != 0) return write_outcome::refused;

  new_file made = create_beside(*target, existed ? owner_only : as_the_umask_allows);
  if (!made.file) return creation_failure();
  if (existed) inherit_access(made.file, old_file);
  const bool complete = write_all(made.file, content) && flush_to_disk(made.file);
  // An unnamed file stays open until it has its name; flushed, it has nothing left to lose on closing.
  if (made.name.empty()) return complete ? name_unnamed(made.file, *target, existed) : write_outcome::incomplete;

  if (complete && made.file.close()) {
    return move_into_place(made.name, *target) ? write_outcome::written : write_outcome::refused;
  }
  unlink(made.name.c_str());
  return write_outcome::incomplete;
}

write_outcome create_private_file(const std::string& path, std::span<const std::uint8_t> content) {
  descriptor file = create_exclusively(path, owner_only);
  if (!file) return creation_failure();
  if (write_all(file, content) && file.close()) return write_outcome::written;
  unlink(path.c_str());
  return write_outcome::incomplete;
}

std::int64_t current_file_time() {
  return std::time(nullptr);
}

calendar_time local_time(std::int64_t file_time) {
  constexpr int first_year = 1900;
  const std::time_t seconds = file_time;
  std::tm parts{};
  if (localtime_r(&seconds, &parts) == nullptr) return {};
  return {parts.tm_year + first_year, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

}  // namespace orvin::platform
