#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/containers/bytes.h"
#include "core/containers/tstr8.h"
#include "core/files/files.h"
#include "core/icon_id.h"

// A file list is a folder's listing in one byte string: a header, a record for each item in the order of adding, and,
// once the list is ended, an index in display order. Sorting moves only the index.
namespace orvin {

enum class file_item_kind : std::uint8_t {
  crumb,  ///< a step of the listed folder's path; the first, with no name, stands for the list of places
  folder,
  file,
  place,  ///< a drive or a special folder
  heading,
  unlisted,  ///< stored, but neither counted nor shown
};

/// Crumbs, headings and places always lead, as they were added; then come folders by name, then files.
enum class file_order {
  name,
  size,
  date,
  type,
  as_added,
  name_descending,
  size_descending,
  date_descending,
  type_descending,
  as_added_reversed,
};

struct file_item {
  file_item_kind kind = file_item_kind::file;
  icon_id icon = icon_id::none;
  std::string name;   ///< a path for crumbs and places; the bytes of the file system, not display text
  std::string label;  ///< what to show in its stead; often empty
  std::int64_t size = 0;
  calendar_time modified;
};

struct file_list_counts {
  int headings = 0;  ///< with the crumbs
  int folders = 0;   ///< with the places
  int files = 0;

  int total() const { return headings + folders + files; }
};

/// A list without items, ready for `filelistadd`.
tstr8 filelistinit();

/// Adds an item to a list that has not been ended.
void filelistadd(tstr8& list, const file_item& item);

/// Builds the index. True, and no change, for a list that is ended already; false for bytes that are no list.
bool filelistend(tstr8& list, file_order order);

/// Builds the index of an ended list anew.
bool filelistsort(tstr8& list, file_order order);

file_list_counts filelistinfo(byte_view list);

/// Item `number` of an ended list, counted from 0 in display order.
std::optional<file_item> filelistget(byte_view list, int number);

}  // namespace orvin
