#pragma once

#include <string>

#include "core/containers/tvars8.h"
#include "core/status.h"

namespace orvin {

/// A store of settings and what is known about its file.
class settings_file {
public:
  tvars8& store() { return store_; }
  bool loaded() const { return loaded_; }

  /// Replaces the store by the file's entries. False, with an empty store, when the file was not read.
  bool load(const std::string& path);

  /// Writes the store unless the file holds it already. Refuses a file that was there but could not be loaded, since
  /// the store then holds defaults and the file the user's choices.
  [[nodiscard]] status save(const std::string& path) const;

private:
  tvars8 store_;
  bool loaded_ = false;
  bool unreadable_ = false;
};

}  // namespace orvin
