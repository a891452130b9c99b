#pragma once

#include <filesystem>
#include <string>

namespace orvin {

/// A new, empty folder that is removed with all it holds.
class temporary_folder {
public:
  /// In the temporary folder of the process, which a test host makes private.
  temporary_folder();
  explicit temporary_folder(const std::filesystem::path& parent);
  ~temporary_folder();
  temporary_folder(const temporary_folder&) = delete;
  temporary_folder& operator=(const temporary_folder&) = delete;

  /// Ends in "/".
  [[nodiscard]] const std::string& path() const { return path_; }

private:
  std::string path_;
};

}  // namespace orvin
