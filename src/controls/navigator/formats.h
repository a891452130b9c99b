#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/files/file_types.h"
#include "core/icon_id.h"

namespace orvin {

/// The file types that a dialog offers, one of which is selected.
class format_list {
public:
  static constexpr int max_formats = 99;

  format_list() = default;
  /// From type keys between ";". Unknown ones are skipped.
  explicit format_list(std::string_view keys);

  [[nodiscard]] const std::vector<file_type>& types() const { return types_; }
  /// Null when there are no formats.
  [[nodiscard]] const file_type* selected() const;

  [[nodiscard]] int index() const { return index_; }
  /// Clamped.
  void select(int index);
  /// Does nothing for a key that is not offered.
  void select_key(std::string_view key);

  /// Whether a format has that extension, alone or in its group.
  [[nodiscard]] bool offers_extension(std::string_view extension) const;
  /// Whether the selected format is a group or all files, so that a name has to bring its own extension.
  [[nodiscard]] bool leaves_extension_open() const;

private:
  std::vector<file_type> types_;
  int index_ = 0;
};

[[nodiscard]] icon_id format_icon(const file_type& type);

}  // namespace orvin
