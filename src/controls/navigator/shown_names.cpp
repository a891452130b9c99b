/*
 * Converts file system names from UTF-8 and puts "?" for control characters, so that a line break
 * in a name cannot split a caption.
 */
#include "controls/navigator/shown_names.h"

#include <algorithm>

#include "core/files/paths.h"
#include "core/text/codepage.h"
#include "look/places/places.h"

namespace orvin {

std::string shown_name(std::string_view name) {
  std::string shown = from_utf8(name);
  std::ranges::replace_if(shown, iscontrolchar, '?');
  return shown;
}

std::string shown_folder_name(std::string_view folder) {
  // The path "/" has no last part to show.
  const bool is_root = folder == "/" || folder == store_root;
  return shown_name(is_root ? drivecaption(folder, caption_form::label_and_root) : lastpathpart(folder));
}

std::string quoted_file_name(std::string_view path) {
  return '"' + shown_name(pathfilename(path)) + '"';
}

}  // namespace orvin
