// Saving a settings file where the user hears of a failure.
#pragma once

#include <string>

#include "look/settings/settings_file.h"

namespace orvin {

/// Tells the user once that a file could not be written, and again only after it was written since: the program
/// saves its settings every time they change. One for each file.
class save_reporter {
public:
  bool save(const settings_file& file, const std::string& path);

private:
  bool failing_ = false;
};

}  // namespace orvin
