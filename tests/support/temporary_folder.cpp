/*
 * Makes a uniquely named folder under the system's temporary directory and deletes it on
 * destruction.
 */
#include "support/temporary_folder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace orvin {

temporary_folder::temporary_folder() : path_(std::filesystem::temp_directory_path() / "orvin-test-XXXXXX") {
  // mkdtemp replaces the X's in place and needs them at the very end, so the slash is added
  // afterwards.
  if (mkdtemp(path_.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
  path_ += '/';
}

temporary_folder::~temporary_folder() {
  // Taking an error code keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace orvin
