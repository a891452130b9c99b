#include "controls/navigator/folder_listing.h"

#include <algorithm>

#include "controls/navigator/shown_names.h"
#include "core/files/paths.h"
#include "core/text/number_text.h"
#include "core/text/text.h"
#include "windowing/bars/menu.h"

namespace orvin {
namespace {

constexpr int crumb_indent = 5;

std::string counted(int count, std::string_view noun) {
  return commanumber(count).append(" ").append(noun).append(count == 1 ? "" : "s");
}

void describe_crumb(int index, const file_item& crumb, list_item& row) {
  if (crumb.name.empty()) {
    row.caption = "Home";
    row.icon = icon_id::home;
  } else {
    row.caption = shown_folder_name(crumb.name);
    row.indent = std::max(index - 1, 0) * crumb_indent;
  }
}

}  // namespace

void folder_listing::read(std::string_view folder, listing_options options) {
  options.owner = listowner_.stamp();
  listedfolder_ = folder;
  filebuffer_ = listfolder(folder, options).value_or({});
  counts_ = filelistinfo(filebuffer_);
}

std::optional<int> folder_listing::find(std::string_view name) const {
  const bool ignore_case = listedfolder_ && isstoreletter(*listedfolder_);
  for (int index = 0; const std::optional<file_item> entry = item(index); ++index) {
    if (ignore_case ? sametextnocase(entry->name, name) : entry->name == name) return index;
  }
  return std::nullopt;
}

std::optional<std::string> folder_listing::folder_of(const file_item& entry) const {
  if (entry.kind == file_item_kind::crumb || entry.kind == file_item_kind::place) return entry.name;
  if (entry.kind == file_item_kind::folder) return addtrailingslash(listedfolder_.value_or("") + entry.name);
  return std::nullopt;
}

std::string folder_listing::file_paths() const {
  const std::string folder = listedfolder_.value_or("");
  std::string paths;
  for (int index = 0; const std::optional<file_item> entry = item(index); ++index) {
    if (entry->kind == file_item_kind::file) paths.append(folder).append(entry->name).append(line_end);
  }
  return paths;
}

void folder_listing::describe(int index, std::string_view title, list_item& row) const {
  const std::optional<file_item> entry = item(index);
  if (!entry) return;
  row.value = static_cast<int>(entry->kind);
  row.icon = entry->icon;
  row.caption = shown_name(entry->name);
  row.shown = shown_name(entry->label);

  switch (entry->kind) {
    case file_item_kind::crumb: describe_crumb(index, *entry, row); break;
    case file_item_kind::place: row.caption = shown_folder_name(entry->name); break;
    case file_item_kind::heading:
      row.icon = icon_id::none;
      row.title = true;
      if (index == 0 && entry->name.empty()) row.caption = summary(title);
      break;
    case file_item_kind::unlisted: row.icon = icon_id::unknown; break;
    case file_item_kind::folder:
    case file_item_kind::file: break;
  }
}

std::string folder_listing::summary(std::string_view title) const {
  const std::string lead = title.empty() ? std::string() : std::string(title) + "  ";
  return lead + counted(counts_.folders, "folder") + ", " + counted(counts_.files, "file");
}

}  // namespace orvin
