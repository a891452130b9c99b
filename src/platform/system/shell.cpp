#include "platform/system/shell.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>
#include <QStandardPaths>
#include <QUrl>
#include <QWindow>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/application.h"
#include "platform/desktop/convert.h"
#include "platform/desktop/uri.h"
#include "platform/desktop/x11.h"
#include "platform/substitutes.h"

namespace orvin::platform {
namespace {

/// Empty for a relative path, which the XDG base directory rules say to ignore.
std::string as_folder(const QByteArray& path) {
  if (!path.startsWith('/')) return {};
  // Works on the text alone, without looking at the disk: "/home/a/./b//" becomes "/home/a/b/".
  std::string folder = std::filesystem::path(path.toStdString()).lexically_normal().string();
  if (!folder.ends_with('/')) folder += '/';
  return folder;
}

// A variable that is unset, empty or relative gives the fallback.
std::string folder_from_environment(const char* variable, const std::string& fallback) {
  std::string folder = as_folder(qgetenv(variable));
  return folder.empty() ? fallback : folder;
}

// An unknown parent stays empty; appending the name to it would make a relative path.
std::string inside(user_folder parent, std::string_view name) {
  std::string folder = special_folder(parent);
  return folder.empty() ? folder : folder.append(name);
}

// Asked first, because Qt takes the root folder for the home when HOME is not set.
std::string user_directory(QStandardPaths::StandardLocation which) {
  if (special_folder(user_folder::home).empty()) return {};
  return as_folder(QFile::encodeName(QStandardPaths::writableLocation(which)));
}

// Waits for the child, which also clears its entry from the process table. A wait cut short by a
// signal is taken up again.
bool exited_well(pid_t child) {
  int outcome = 0;
  while (waitpid(child, &outcome, 0) < 0) {
    if (errno != EINTR) return false;
  }
  return WIFEXITED(outcome) && WEXITSTATUS(outcome) == EXIT_SUCCESS;
}

/// Runs in a forked child, where only async-signal-safe calls are allowed. The second fork hands the program to init.
[[noreturn]] void exec_detached(char* const* words) {
  // A session of its own detaches the program from the terminal that this process was started
  // from.
  setsid();
  const pid_t grandchild = fork();
  if (grandchild == 0) execv(words[0], words);
  // Reached by the child, and by the grandchild only if `execv` failed. The parent therefore
  // learns whether the second fork worked, not whether the program ran. `_exit` leaves the exit
  // handlers and the buffered output copied from the parent alone.
  _exit(grandchild > 0 ? EXIT_SUCCESS : EXIT_FAILURE);
}

QWindow* visible_window() {
  for (QWindow* candidate : QGuiApplication::topLevelWindows()) {
    if (candidate->isVisible()) return candidate;
  }
  return nullptr;
}

}  // namespace

std::string special_folder(user_folder which) {
  switch (which) {
    case user_folder::home: return folder_from_environment("HOME", {});
    case user_folder::desktop: return user_directory(QStandardPaths::DesktopLocation);
    case user_folder::documents: return user_directory(QStandardPaths::DocumentsLocation);
    // With the home "/home/a/" and no variable set, this gives "/home/a/.local/share/".
    case user_folder::data: return folder_from_environment("XDG_DATA_HOME", inside(user_folder::home, ".local/share/"));
    case user_folder::applications: return inside(user_folder::data, "applications/");
    case user_folder::temp: return folder_from_environment("TMPDIR", "/tmp/");
    case user_folder::common_temp: return "/var/tmp/";
  }
  return {};
}

std::string program_path() {
  if (!substituted().program_path.empty()) return substituted().program_path;
  // Read once: when the file is replaced by an update, the link gains the ending " (deleted)".
  static const std::string path = [] {
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored).string();
  }();
  return path;
}

std::string program_folder() {
  const std::string path = program_path();
  return path.substr(0, path.rfind('/') + 1);
}

bool can_write_to(std::string_view folder) {
  // Making a file in a folder takes the right to search it as well as the right to write to it.
  return access(std::string(folder).c_str(), W_OK | X_OK) == 0;
}

std::string find_program(std::string_view name) {
  return QFile::encodeName(QStandardPaths::findExecutable(to_qt(name))).toStdString();
}

bool open_item(std::string_view item) {
  if (substituted().open_item) {
    substituted().open_item(item);
    return true;
  }
  // Text without a scheme, such as "notes.txt", makes a relative address and is refused below.
  const QUrl address = item.starts_with('/') ? QUrl::fromEncoded(file_uri(item).c_str()) : QUrl(to_qt(item));
  return connected() && !address.isRelative() && QDesktopServices::openUrl(address);
}

// Not QProcess, which cannot carry a name that is not valid UTF-8.
bool start_program(std::string_view path, std::span<const std::string> arguments) {
  if (substituted().start_program) {
    substituted().start_program(path, arguments);
    return true;
  }
  // The words must be complete before their addresses are taken, as a growing vector moves its
  // strings. All this is done before the fork, since the child may not allocate memory.
  std::vector<std::string> words = {std::string(path)};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> pointers;
  pointers.reserve(words.size() + 1);
  for (std::string& word : words) pointers.push_back(word.data());
  pointers.push_back(nullptr);
  // Checked here because a failing `execv` in the grandchild would go unnoticed.
  if (access(pointers.front(), X_OK) != 0) return false;

  const pid_t child = fork();
  if (child == 0) exec_detached(pointers.data());
  // The wait is short: the child exits as soon as it has forked.
  return child > 0 && exited_well(child);
}

void show_error_box(std::string_view caption, std::string_view text) {
  if (substituted().show_error_box) return substituted().show_error_box(caption, text);
  if (desktop_link() == nullptr) {
    std::fprintf(stderr, "%s %s\n", std::string(caption).c_str(), std::string(text).c_str());
    return;
  }
  QMessageBox box(QMessageBox::Critical, to_qt(caption), to_qt(text), QMessageBox::Ok);
  // The text may hold a file name, which must not be taken for markup.
  box.setTextFormat(Qt::PlainText);
  box.winId();  // makes the box's window, so that it can be given an owner
  box.windowHandle()->setTransientParent(visible_window());
  box.exec();
}

}  // namespace orvin::platform
