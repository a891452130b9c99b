#pragma once

#include <string>

namespace orvin {

/// While it lives, nothing can be written in a folder, not even by root: the folder is mounted over itself read-only,
/// in a mount namespace of the test's own. For other users its permissions are enough. `available` is false, and
/// `reason` says why, where the machine allows neither.
class read_only_folder {
public:
  explicit read_only_folder(std::string folder);
  ~read_only_folder();
  read_only_folder(const read_only_folder&) = delete;
  read_only_folder& operator=(const read_only_folder&) = delete;

  [[nodiscard]] bool available() const { return reason_.empty(); }
  [[nodiscard]] const std::string& reason() const { return reason_; }

private:
  std::string folder_;
  std::string reason_;
  bool mounted_ = false;
};

/// Makes every file system that this process sees read-only, but for a new folder, which becomes the temporary folder:
/// for a test that may wander anywhere and must write nothing outside its own folders. Root only; gives the reason
/// where it cannot, and nothing when it could.
[[nodiscard]] std::string confine_writes_to_a_temporary_folder();

}  // namespace orvin
