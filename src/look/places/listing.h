#pragma once

#include <string_view>

#include "core/containers/tstr8.h"
#include "core/status.h"
#include "look/places/file_list.h"

namespace orvin {

struct listing_options {
  /// Above 0, folders show their own pictures, which this owner holds until its next listing.
  int owner = 0;
  file_order order = file_order::name;
  std::string_view masks = "*";
  std::string_view exclude_masks;
  bool crumbs = false;
  bool folders = false;
  bool files = false;
};

/// The ended file list of a folder, or of the drives and special folders when `folder` is empty. A folder that cannot
/// be read is merely empty; it is a failure when the path is unsafe or neither folders nor files are asked for.
result<tstr8> listfolder(std::string_view folder, const listing_options& options);

}  // namespace orvin
