#include "support/files/killed_writer.h"

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/ptrace.h>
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
    // Traced, the child waits at each system call until it has been looked at: the kill cannot come too late however
    // busy the machine is.
    ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
    raise(SIGSTOP);
    child();
    _exit(0);
  }

  int state = 0;
  bool traced = writer > 0 && waitpid(writer, &state, 0) == writer && WIFSTOPPED(state);
  traced = traced && ptrace(PTRACE_SETOPTIONS, writer, nullptr,
                            PTRACE_O_TRACESYSGOOD | PTRACE_O_TRACECLONE | PTRACE_O_EXITKILL) == 0;
  bool seen = false;
  pid_t stopped = writer;
  int signal = 0;
  std::array<char, 4096> events{};
  while (traced && !seen) {
    if (stopped > 0 && ptrace(PTRACE_SYSCALL, stopped, nullptr, signal) != 0) break;
    signal = 0;
    stopped = waitpid(-1, &state, __WALL);
    if (stopped <= 0 || (stopped == writer && !WIFSTOPPED(state))) break;  // it ended without writing
    if (!WIFSTOPPED(state)) {
      stopped = 0;  // one of its threads ended: nothing to resume
      continue;
    }
    const int stop = WSTOPSIG(state);
    if (stop == (SIGTRAP | 0x80)) {
      seen = writes_in(writer, real_folder) || read(names, events.data(), events.size()) > 0;
    } else if (stop != SIGTRAP && stop != SIGSTOP) {
      signal = stop;  // the child's own signal goes on to it; the tracer's traps and stops do not
    }
  }
  if (writer > 0) {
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
