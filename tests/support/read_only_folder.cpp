#include "support/read_only_folder.h"

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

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

}  // namespace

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
