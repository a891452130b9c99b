#include "controls/navigator/favourites.h"

#include <algorithm>

#include "controls/navigator/shown_names.h"
#include "core/files/files.h"
#include "core/files/paths.h"
#include "core/system/folders.h"
#include "core/text/codepage.h"
#include "core/text/text.h"
#include "look/places/places.h"

namespace orvin {
namespace {

std::string favourites_file() {
  return folderpath("settings") + "fav.txt";
}

std::vector<std::string_view> lines_that_count(const std::vector<std::string_view>& lines) {
  std::vector<std::string_view> kept;
  for (const std::string_view line : lines) {
    if (kept.size() == favourite_list::favlimit) break;
    if (!line.empty() && std::ranges::find(kept, line) == kept.end()) kept.push_back(line);
  }
  return kept;
}

/// A name that is not there is taken for a file's when it has a dot.
std::string folder_meant_by(std::string_view path) {
  const bool is_file = fileexists(path) || (pathfilename(path).find('.') != std::string::npos && !folderexists(path));
  return asfolderpath(is_file ? pathfolder(path) : std::string(path));
}

}  // namespace

status favourite_list::loadfavourites() {
  favourites_.clear();
  freecustomicons(favowner_.stamp());
  const result<std::string> text = readtextfile(favourites_file());
  if (!text) return text.failure() == error::file_not_found ? status() : text.outcome();

  for (const std::string_view line : lines_that_count(split_lines(*text))) {
    const std::string folder = expandportablepath(line);
    favourites_.push_back({std::string(line), folder, foldericon(favowner_.stamp(), folder)});
  }
  return {};
}

status favourite_list::addfavourite(std::string_view path) {
  const std::string folder = folder_meant_by(path);
  if (folder.empty() || folder.find_first_of(line_end) != std::string::npos) return error::bad_file_name;
  if (const status loaded = loadfavourites(); !loaded) return loaded;

  std::vector<std::string> extended = lines();
  extended.insert(extended.begin(), makeportablepath(folder));
  return savefavourites(extended);
}

std::string favourite_list::editable_text() const {
  std::string text;
  for (const favourite& each : favourites_) text.append(shown_name(each.line)).append(line_end);
  return text;
}

status favourite_list::store_edited_text(std::string_view text) {
  std::vector<std::string> unclaimed = lines();
  std::vector<std::string> edited;
  for (const std::string_view line : split_lines(text)) {
    const auto original = std::ranges::find(unclaimed, line, shown_name);
    if (original == unclaimed.end()) {
      edited.push_back(to_utf8(line));
    } else {
      edited.push_back(*original);
      unclaimed.erase(original);
    }
  }
  return savefavourites(edited);
}

const favourite_list::favourite* favourite_list::at(int index) const {
  return index >= 0 && index < count() ? &favourites_[static_cast<std::size_t>(index)] : nullptr;
}

std::vector<std::string> favourite_list::lines() const {
  std::vector<std::string> stored;
  stored.reserve(favourites_.size());
  for (const favourite& each : favourites_) stored.push_back(each.line);
  return stored;
}

status favourite_list::savefavourites(const std::vector<std::string>& lines) {
  const status written = writetextfile(favourites_file(), join_lines(lines_that_count({lines.begin(), lines.end()})));
  return written ? loadfavourites() : written;
}

}  // namespace orvin
