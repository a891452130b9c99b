#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The host's file system. Paths are bytes, passed on as they are; symbolic links are followed unless said otherwise.
namespace orvin::platform {

enum class file_kind {
  regular,
  folder,
  other,          ///< a device, a pipe or a socket
  dangling_link,  ///< a link to a missing name, or to itself
};

struct file_info {
  file_kind kind = file_kind::other;
  std::int64_t size = 0;
  std::int64_t modified = 0;  ///< seconds since 1970, UTC
};

struct folder_entry {
  std::string name;
  file_info info;
};

/// Nothing when the name is free.
std::optional<file_info> examine_file(const std::string& path);

/// Whether both names lead to one existing file.
bool same_file(const std::string& first, const std::string& second);

/// Everything in the folder but "." and "..", in no particular order; nothing when it cannot be read.
std::vector<folder_entry> read_folder(const std::string& folder);

/// The process's working folder.
std::string current_folder();

/// The path with every link and every "." and ".." resolved; nothing when it does not exist.
std::optional<std::string> resolved_path(const std::string& path);

/// Makes the folder and its missing parents; true when it exists afterwards.
bool make_folders(const std::string& folder);

/// Removes a file, or a link itself; true when the name is free afterwards.
bool remove_file(const std::string& path);

/// Lets those who may read the file run it too.
bool make_executable(const std::string& path);

/// An open file descriptor, closed with its owner.
class descriptor {
public:
  explicit descriptor(int number) : number_(number) {}
  descriptor(descriptor&& other) noexcept;
  descriptor& operator=(descriptor&&) = delete;
  ~descriptor();

  explicit operator bool() const { return number_ >= 0; }
  int number() const { return number_; }

  /// Closes now; false when the system reports that written data was lost.
  bool close();

private:
  int number_;
};

/// A regular file, open for reading.
class input_file {
public:
  /// Nothing when the file cannot be opened or is not a regular file. Never waits for a pipe or a device.
  static std::optional<input_file> open(const std::string& path);

  std::int64_t size() const { return size_; }

  /// Fills `target` from `position` on and gives the number of bytes read: fewer at the file's end or on a failure.
  std::size_t read(std::int64_t position, std::span<std::uint8_t> target) const;

private:
  input_file(descriptor file, std::int64_t size);

  descriptor file_;
  std::int64_t size_;
};

enum class write_outcome {
  written,
  refused,     ///< the file could not be made or put in place
  incomplete,  ///< not every byte reached the disk
};

/// Gives the file new content, all or nothing: the bytes go to a new file beside it, which takes its name once they
/// are on the disk. That file has no name while it is written, so a writer that dies meanwhile leaves nothing behind.
/// A link is followed, and an existing file's mode and owner are kept; one that may not be written is refused.
[[nodiscard]] write_outcome replace_file(const std::string& path, std::span<const std::uint8_t> content);

/// Makes a file that only this user can read. Refused when the name is taken, be it by a link.
[[nodiscard]] write_outcome create_private_file(const std::string& path, std::span<const std::uint8_t> content);

struct calendar_time {
  int year = 2000;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;

  friend bool operator==(const calendar_time&, const calendar_time&) = default;
};

/// The time that a file written now would carry.
std::int64_t current_file_time();

/// A file's time as the user's calendar and clock show it.
calendar_time local_time(std::int64_t file_time);

}  // namespace orvin::platform
