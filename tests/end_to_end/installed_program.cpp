/*
 * Copies the program into a temporary folder and builds the env command line that starts the copy
 * with that folder as its home.
 */
#include "end_to_end/installed_program.h"

#include <filesystem>

namespace orvin {

installed_program::installed_program() {
  std::filesystem::copy_file(ORVIN_PROGRAM, folder() + "orvin");
}

std::vector<std::string> installed_program::command(const std::vector<std::string>& variables) const {
  std::vector<std::string> words = {"env", "HOME=" + folder(), "XDG_DATA_HOME=", "XDG_CONFIG_HOME="};
  // These come after the defaults because env lets the later assignment of a name win.
  words.insert(words.end(), variables.begin(), variables.end());
  words.push_back(folder() + "orvin");
  return words;
}

}  // namespace orvin
