/*
 * Takes write access away from one folder, or from nearly the whole tree, until a destructor gives
 * it back. As root, both classes first enter a private mount namespace and then remount read-only,
 * since permission bits do not hold root back. Without root, `read_only_folder` changes the
 * folder's mode instead and `confined_writes` does nothing. A step that fails leaves its text in
 * `reason_`, while `mounted_` and `original_` tell the destructors what there is to undo.
 */
#include "support/files/read_only_folder.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

namespace orvin {
namespace {

constexpr mode_t writable = 0755;
constexpr mode_t read_only = 0555;

/// Mounts made afterwards stay in this process.
bool private_mounts(std::string& reason) {
  // A new namespace starts as a copy whose mounts can still pass changes to the old one, so the
  // whole tree is made private before anything is mounted.
  if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
    reason = std::string("no mount namespace of its own: ") + std::strerror(errno);
    return false;
  }
  return true;
}

/// Mount points come with a space, a tab, a line break or a backslash as an octal escape.
std::string unescaped(const std::string& text) {
  std::string plain;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] == '\\' && at + 3 < text.size()) {
      // `\040` is read as octal 40, which is 32, a space; adding 3 and the loop's own step then
      // pass the whole escape.
      plain += static_cast<char>(std::stoi(text.substr(at + 1, 3), nullptr, 8));
      at += 3;
    } else {
      plain += text[at];
    }
  }
  return plain;
}

std::vector<std::string> mount_points() {
  std::vector<std::string> points;
  std::ifstream table("/proc/self/mountinfo");
  for (std::string line; std::getline(table, line);) {
    std::istringstream fields(line);
    std::string field;
    for (int skipped = 0; skipped < 4; ++skipped) fields >> field;
    fields >> field;
    points.push_back(unescaped(field));
  }
  return points;
}

bool is_kernel_view(const std::string& point) {
  for (const char* kernel : {"/proc", "/sys", "/dev"}) {
    if (point == kernel || point.starts_with(std::string(kernel) + '/')) return true;
  }
  return false;
}

}  // namespace

confined_writes::confined_writes() {
  if (geteuid() != 0) {
    reason_ = "only root may remount the file systems";
    return;
  }
  const char* earlier = std::getenv("TMPDIR");
  earlier_temporary_ = earlier != nullptr ? earlier : "";
  original_ = open("/proc/self/ns/mnt", O_RDONLY | O_CLOEXEC);
  if (original_ < 0 || !private_mounts(reason_)) {
    // An empty reason means that `open` failed, as `private_mounts` sets its own.
    if (reason_.empty()) reason_ = std::string("cannot keep the mount namespace: ") + std::strerror(errno);
    return;
  }
  // A temporary folder in memory, which goes with the namespace.
  constexpr const char* folder = "/tmp";
  if (mount("orvin-tmp", folder, "tmpfs", MS_NOSUID | MS_NODEV, "mode=1777") != 0) {
    reason_ = std::string("cannot mount a temporary folder: ") + std::strerror(errno);
    return;
  }
  for (const std::string& point : mount_points()) {
    if (point == folder || is_kernel_view(point)) continue;
    // With MS_BIND only this mount's flag changes, not the file system beneath it. A refusal ends
    // the attempt only at "/"; other mount points are passed over.
    if (mount(nullptr, point.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0 && point == "/") {
      reason_ = std::string("cannot make the root read-only: ") + std::strerror(errno);
      return;
    }
  }
  setenv("TMPDIR", folder, 1);
}

confined_writes::~confined_writes() {
  // Negative when the constructor stopped before it changed anything.
  if (original_ < 0) return;
  static_cast<void>(setns(original_, CLONE_NEWNS));
  close(original_);
  earlier_temporary_.empty() ? unsetenv("TMPDIR") : setenv("TMPDIR", earlier_temporary_.c_str(), 1);
}

read_only_folder::read_only_folder(std::string folder) : folder_(std::move(folder)) {
  if (geteuid() != 0) {
    if (chmod(folder_.c_str(), read_only) != 0)
      reason_ = std::string("cannot change the mode: ") + std::strerror(errno);
    return;
  }
  if (!private_mounts(reason_)) return;
  // Two calls, because the kernel ignores MS_RDONLY while it makes a bind mount; only a remount
  // applies it.
  if (mount(folder_.c_str(), folder_.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
      mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
    reason_ = std::string("cannot mount the folder read-only: ") + std::strerror(errno);
    umount(folder_.c_str());
    return;
  }
  mounted_ = true;
}

read_only_folder::~read_only_folder() {
  if (mounted_) {
    umount(folder_.c_str());
  } else if (geteuid() != 0) {
    chmod(folder_.c_str(), writable);
  }
}

}  // namespace orvin
