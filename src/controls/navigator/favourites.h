#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "controls/navigator/icon_owner.h"
#include "core/icon_id.h"
#include "core/status.h"

namespace orvin {

/// The favourite folders, newest first, as "fav.txt" in the settings folder holds them: a path a line, those on the
/// program's own volume in portable form. Empty and repeated lines do not count.
class favourite_list {
public:
  static constexpr int favlimit = 100;

  struct favourite {
    std::string line;  ///< as stored
    std::string folder;
    icon_id icon = icon_id::folder;
  };

  /// A missing file is an empty list. So is one that cannot be read, but that is a failure.
  status loadfavourites();

  /// Puts a folder, or the folder of a file, at the top. A file that cannot be read is left as it is.
  status addfavourite(std::string_view path);

  /// The lines as display text, and the way back once the user has edited that. A line that still reads as it did keeps
  /// its bytes, even those that could not be shown.
  [[nodiscard]] std::string editable_text() const;
  status store_edited_text(std::string_view text);

  [[nodiscard]] int count() const { return static_cast<int>(favourites_.size()); }
  /// Null out of range.
  [[nodiscard]] const favourite* at(int index) const;

private:
  [[nodiscard]] std::vector<std::string> lines() const;
  status savefavourites(const std::vector<std::string>& lines);

  std::vector<favourite> favourites_;
  icon_owner favowner_;
};

}  // namespace orvin
