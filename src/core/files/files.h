#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/containers/bytes.h"
#include "core/containers/tstr8.h"
#include "core/status.h"
#include "platform/files/files.h"

// Every file that the program reads or writes goes through here. Names on the in-memory drive are served from memory;
// an empty name or one that starts with "@" is a "Bad file name"; an unsafe path (`isunsafepath`) is "Task failed".
namespace orvin {

using platform::calendar_time;

/// Whether something other than a folder has this name.
bool fileexists(std::string_view name);
bool folderexists(std::string_view folder);

/// Makes the folder with its missing parents; true when it exists afterwards.
bool makefolder(std::string_view folder);

/// True when the file is gone afterwards, or was never there.
bool removefile(std::string_view name);

/// The whole file. Only regular files are read, so a pipe or a device never holds the program up.
result<tstr8> readfile(std::string_view name);
result<std::string> readtextfile(std::string_view name);

struct file_part {
  tstr8 bytes;
  std::int64_t file_size = 0;
  std::int64_t next_position = 0;
};

/// At most `length` bytes from `position` on; all that is there when `length` is negative.
result<file_part> readfilepart(std::string_view name, std::int64_t position, std::int64_t length);

/// Makes `content` the whole file, and its folder where that is missing. On failure the old file is as it was.
status writefile(std::string_view name, byte_view content);
status writetextfile(std::string_view name, std::string_view text);

/// Writes a new file on the host that only this user can read; fails when the name is taken.
status write_private_file(std::string_view name, byte_view content);

status copyfile(std::string_view source, std::string_view target);

/// A file's time (seconds since 1970) on the user's calendar, held within the years that a listing can show.
calendar_time filetimetodate(std::int64_t file_time);

}  // namespace orvin
