/*
 * Makes a uniquely named folder in the constructor and removes it in the destructor, where errors
 * are ignored.
 */
#include "support/files/temporary_folder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace orvin {

temporary_folder::temporary_folder() : temporary_folder(std::filesystem::temp_directory_path()) {}

temporary_folder::temporary_folder(const std::filesystem::path& parent) : path_(parent / "orvin-test-XXXXXX") {
  // `mkdtemp` writes over the six X's in place, so they must still end the string here.
  if (mkdtemp(path_.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
  path_ += '/';
}

temporary_folder::~temporary_folder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace orvin
