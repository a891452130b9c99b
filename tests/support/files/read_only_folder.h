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

/// While it lives, every file system that this thread sees is read-only, but for a new temporary folder in memory at
/// "/tmp": for a test that may wander anywhere and must write nothing outside its own folders. Root only; `available`
/// is false, and `reason` says why, where the machine cannot.
class confined_writes {
public:
  confined_writes();
  ~confined_writes();
  confined_writes(const confined_writes&) = delete;
  confined_writes& operator=(const confined_writes&) = delete;

  [[nodiscard]] bool available() const { return reason_.empty(); }
  [[nodiscard]] const std::string& reason() const { return reason_; }

private:
  int original_ = -1;
  std::string earlier_temporary_;
  std::string reason_;
};

}  // namespace orvin
