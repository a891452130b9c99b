#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "controls/navigator/icon_owner.h"
#include "core/containers/tstr8.h"
#include "look/places/listing.h"

namespace orvin {

struct list_item;

/// What a navigator's file list shows: one folder as it was when last read, or Home, the drives and special folders.
class folder_listing {
public:
  /// `folder` is empty for Home. The options' owner is replaced by the listing's own.
  void read(std::string_view folder, listing_options options);

  /// Nothing before the first `read`.
  [[nodiscard]] const std::optional<std::string>& listedfolder() const { return listedfolder_; }
  [[nodiscard]] const file_list_counts& counts() const { return counts_; }
  [[nodiscard]] std::optional<file_item> item(int index) const { return filelistget(filebuffer_, index); }

  /// The index of the item with exactly that name. Only the in-memory drive ignores case.
  [[nodiscard]] std::optional<int> find(std::string_view name) const;

  /// The folder that a step of the path, a place or a folder leads to: empty for Home. Nothing for any other item.
  [[nodiscard]] std::optional<std::string> folder_of(const file_item& entry) const;

  /// The full names of all files, a line each.
  [[nodiscard]] std::string file_paths() const;

  /// Fills in a row of the list. `title` goes before the counts in the first heading.
  void describe(int index, std::string_view title, list_item& row) const;

private:
  [[nodiscard]] std::string summary(std::string_view title) const;

  std::optional<std::string> listedfolder_;
  tstr8 filebuffer_;
  file_list_counts counts_;
  icon_owner listowner_;
};

}  // namespace orvin
