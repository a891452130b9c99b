#pragma once

#include <string>
#include <vector>

#include "support/files/temporary_folder.h"

namespace orvin {

/// A copy of the real program in a temporary folder, which is its home as well, so that it touches nothing else.
class installed_program {
public:
  installed_program();

  [[nodiscard]] const std::string& folder() const { return folder_.path(); }

  /// The words that start it, with further environment variables given as "NAME=value". Arguments may be appended.
  [[nodiscard]] std::vector<std::string> command(const std::vector<std::string>& variables = {}) const;

private:
  temporary_folder folder_;
};

}  // namespace orvin
