/*
 * Restricts writing through mounts in a private namespace, in two ways.
 * `confine_writes_to_a_temporary_folder` leaves one new folder writable and lasts, as nothing here
 * reverses it; `read_only_folder` does the opposite for a single folder and ends with the object.
 * Both go through `private_mounts` first, so that the remounts do not reach the rest of the
 * machine. Without root the function returns a reason at once, while the class falls back on the
 * folder's mode.
 */
#include "support/read_only_folder.h"

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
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
    // The mount point is the fifth field: in `36 35 98:0 /a /b rw` four are skipped and `/b` is
    // kept.
    for (int skipped = 0; skipped < 4; ++skipped) fields >> field;
    fields >> field;
    points.push_back(unescaped(field));
  }
  return points;
}

bool is_kernel_view(const std::string& point) {
  for (const char* kernel : {"/proc", "/sys", "/dev"}) {
    // The added slash keeps the match to whole names: "/dev/shm" counts, "/device" does not.
    if (point == kernel || point.starts_with(std::string(kernel) + '/')) return true;
  }
  return false;
}

}  // namespace

std::string confine_writes_to_a_temporary_folder() {
  if (geteuid() != 0) return "only root may remount the file systems";
  std::string reason;
  if (!private_mounts(reason)) return reason;
  std::string folder = (std::filesystem::temp_directory_path() / "orvin-confined-XXXXXX").string();
  if (mkdtemp(folder.data()) == nullptr) return std::string("cannot make a folder: ") + std::strerror(errno);
  // Mounted over itself, the folder becomes a mount of its own with its own write flag, so it
  // stays writable when the mount around it turns read-only. This has to come before the list is
  // read and the remounts begin.
  if (mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0) {
    return std::string("cannot mount the folder: ") + std::strerror(errno);
  }
  for (const std::string& point : mount_points()) {
    if (point == folder || is_kernel_view(point)) continue;
    if (mount(nullptr, point.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0 && point == "/") {
      return std::string("cannot make the root read-only: ") + std::strerror(errno);
    }
  }
  // Set last, so a failure on the way leaves the variable as it was.
  setenv("TMPDIR", folder.c_str(), 1);
  return {};
}

read_only_folder::read_only_folder(std::string folder) : folder_(std::move(folder)) {
  if (geteuid() != 0) {
    if (chmod(folder_.c_str(), read_only) != 0)
      reason_ = std::string("cannot change the mode: ") + std::strerror(errno);
    return;
  }
  if (!private_mounts(reason_)) return;
  if (mount(folder_.c_str(), folder_.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
      mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
    reason_ = std::string("cannot mount the folder read-only: ") + std::strerror(errno);
    // Takes down the bind mount when only the remount failed; the reason is built first because
    // this call may change `errno`.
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
