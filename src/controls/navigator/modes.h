#pragma once

#include <span>
#include <string_view>

#include "core/icon_id.h"
#include "windowing/control_options.h"

namespace orvin {

enum class nav_mode {
  none = 0,
  browse = 1,  ///< the favourites, with toolbars
  favourites_only = 2,
  folder = 3,  ///< folders and files, with toolbars
  list_only = 4,
  file_or_folder = 5,  ///< the favourites beside folders
  open = 6,
  save = 7,
  files_only = 8,
};

struct nav_link {
  std::string_view caption;
  icon_id icon = icon_id::none;
  std::string_view hint;
  std::string_view command;
  int value = 0;    ///< what a `dialog_command` link ends its dialog with
  int seconds = 0;  ///< after which it clicks itself; 0 for never
};

/// What a navigator shows in one mode.
struct mode_traits {
  bool favourites = false;
  bool lists_folders = false;  ///< with the steps of the path
  bool lists_files = false;
  bool names_file = false;  ///< has the name and format fields, the preview and the titles
  std::span<const nav_link> top_links = {};
  std::span<const nav_link> bottom_links = {};

  [[nodiscard]] bool has_file_list() const { return lists_folders || lists_files; }
  [[nodiscard]] bool only_favourites() const { return favourites && !has_file_list(); }
  [[nodiscard]] bool has_toolbars() const { return !bottom_links.empty(); }
};

/// `none` for a number that names no mode.
[[nodiscard]] nav_mode known_mode(nav_mode mode);

[[nodiscard]] const mode_traits& traits_of(nav_mode mode);

}  // namespace orvin
