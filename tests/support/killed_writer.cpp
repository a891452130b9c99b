#include "support/killed_writer.h"

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <filesystem>
#include <fstream>

namespace orvin {
namespace {

namespace fs = std::filesystem;

bool open_for_writing(const fs::path& description) {
  std::ifstream facts(description);
  std::string field;
  while (facts >> field && field != "flags:") {
  }
  int flags = O_RDONLY;
  facts >> std::oct >> flags;
  return (flags & O_ACCMODE) != O_RDONLY;
}

/// Whether the process holds a file in the folder open for writing. A file with no name is shown there too.
bool writes_in(pid_t process, const std::string& folder) {
  const fs::path tables = "/proc/" + std::to_string(process);
  std::error_code failure;
  for (const auto& entry : fs::directory_iterator(tables / "fd", failure)) {
    const std::string file = fs::read_symlink(entry.path(), failure);
    if (!failure && file.starts_with(folder) && open_for_writing(tables / "fdinfo" / entry.path().filename())) {
      return true;
    }
  }
  return false;
}

}  // namespace

bool kill_once_writing(const std::string& folder, const std::function<void()>& child) {
  std::error_code failure;
  const std::string real_folder = fs::canonical(folder, failure).string() + '/';
  const int names = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (failure || names < 0) return false;
  const pid_t writer = inotify_add_watch(names, real_folder.c_str(), IN_CREATE | IN_MOVED_TO) < 0 ? -1 : fork();
  if (writer == 0) {
    child();
    _exit(0);
  }

  // Looked at over and over rather than waited for, so that the kill follows the sight as closely as it can.
  bool seen = false;
  std::array<char, 4096> events{};
  while (writer > 0 && !seen && waitpid(writer, nullptr, WNOHANG) == 0) {
    seen = writes_in(writer, real_folder) || read(names, events.data(), events.size()) > 0;
  }
  if (seen) {
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
  }
  close(names);
  return seen;
}

bool kill_while_writing(const std::string& folder, const std::function<void()>& write) {
  return kill_once_writing(folder, [&] {
    for (;;) write();
  });
}

}  // namespace orvin
