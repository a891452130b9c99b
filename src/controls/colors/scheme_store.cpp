/*
 * Stores, lists and names the user's colour schemes. store_scheme() sends a name that is not empty
 * and has no leading question mark to a file, and looks up other names among the keys of the
 * system settings. Both ways compare with what is stored first, so that an unchanged scheme causes
 * no write.
 */
#include "controls/colors/scheme_store.h"

#include <algorithm>
#include <utility>

#include "controls/dialogs/file_dialogs.h"
#include "core/files/files.h"
#include "core/files/paths.h"
#include "core/system/folders.h"
#include "core/text/number_text.h"
#include "core/text/text.h"
#include "look/places/file_list.h"
#include "look/places/listing.h"
#include "look/schemes.h"
#include "look/settings.h"

namespace orvin {
namespace {

// Kept for the whole run of the program and shared by all editors; empty until a file has been
// chosen.
std::string& last_scheme_file() {
  static std::string path;
  return path;
}

bool is_saved_scheme(std::string_view name) {
  return !name.empty() && !name.starts_with('?');
}

std::optional<std::string> settings_key_of(std::string_view name) {
  if (sametextnocase(name, pasted_scheme_name)) return std::string(pasted_scheme_name);
  if (!starts_with_nocase(name, custom_scheme_prefix)) return std::nullopt;
  // A number out of range is moved to the nearest valid one: with a count of 10, a 12 after the
  // prefix becomes 9.
  const int number = std::clamp(parseint(name.substr(custom_scheme_prefix.size())), 0, custom_scheme_count - 1);
  return std::string(custom_scheme_prefix) + std::to_string(number);
}

result<bool> store_saved_scheme(std::string_view name, std::string_view scheme) {
  const std::optional<std::string> stored = schemefile(name);
  // Only the start of the file is compared, so text that follows the scheme in it does not count
  // as a change.
  if (!stored || stored->starts_with(scheme)) return false;
  if (const status written = writetextfile(scheme_file_path(name), scheme); !written) return written.failure();
  return true;
}

}  // namespace

std::string schemes_folder() {
  return folderpath("schemes");
}

bool is_editable_scheme(std::string_view name) {
  return is_saved_scheme(name) || starts_with_nocase(name, custom_scheme_prefix);
}

std::optional<std::string> saved_scheme_name(std::string_view path) {
  std::string name = stripext(pathfilename(path));
  // The name has to fit on one line of the settings file.
  const bool storable = name.find_first_of(line_end) == std::string::npos;
  // Building the path again from the name must give the same bytes. That rules out files in other
  // folders, which could not be found by name later.
  if (!is_saved_scheme(name) || !storable || scheme_file_path(name) != path) return std::nullopt;
  return name;
}

std::vector<std::string> saved_scheme_names() {
  const std::string folder = schemes_folder();
  // A folder that cannot be listed gives an empty list and no error.
  const tstr8 listing = listfolder(folder, {.masks = "*.kcs", .exclude_masks = {}, .files = true}).value_or({});
  std::vector<std::string> names;
  for (int number = 0; const std::optional<file_item> file = filelistget(listing, number); ++number) {
    if (auto name = saved_scheme_name(folder + file->name)) names.push_back(*std::move(name));
  }
  return names;
}

result<bool> store_scheme(std::string_view name, std::string_view scheme) {
  if (is_saved_scheme(name)) return store_saved_scheme(name, scheme);
  const std::optional<std::string> key = settings_key_of(name);
  if (!key || syssettings().gettext(*key) == scheme) return false;
  syssettings().settext(*key, scheme);
  return true;
}

std::optional<std::string> ask_scheme_file(tbasicsystem& system) {
  const std::string folder = schemes_folder();
  const std::string offered = textordefault(last_scheme_file(), folder + "Untitled.kcs");
  std::optional<std::string> chosen = savefile(system, offered, "kcs;", folder);
  // A cancelled dialog keeps the earlier answer as the next starting point.
  if (chosen) last_scheme_file() = *chosen;
  return chosen;
}

void forget_scheme_file() {
  last_scheme_file().clear();
}

}  // namespace orvin
