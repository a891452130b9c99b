#include "support/killed_writer.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <thread>

namespace orvin {
namespace {

/// Files are written beside their targets under names that begin so.
bool half_written_file_in(const std::string& folder) {
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().filename().string().starts_with(".saving-")) return true;
  }
  return false;
}

}  // namespace

bool kill_while_writing(const std::string& folder, const std::function<void()>& write) {
  const pid_t writer = fork();
  if (writer == -1) return false;
  if (writer == 0) {
    for (;;) write();
  }
  while (!half_written_file_in(folder)) std::this_thread::yield();
  kill(writer, SIGKILL);
  waitpid(writer, nullptr, 0);
  return true;
}

}  // namespace orvin
