/*
 * Builds, sorts and reads a folder listing held in one byte string. `filelistinit` and
 * `filelistadd` lay down the header and the records; `filelistend` then appends an index of record
 * offsets and changes the magic, after which `filelistget` can look items up. Sorting cuts the old
 * index off and writes a new one from the same records. Reading checks the stored lengths and
 * offsets as it goes, so damaged bytes lead to missing items.
 */
#include "look/places/file_list.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "core/text/text.h"

// Numbers are little-endian and 32 bits wide unless marked.
//
//     header: magic  used-size  headings  folders  files  index-offset
//     record: length  kind(8)  icon  size(64)  time-of-day  date-code  name-length  name  label
//     index:  a record's offset for each item

namespace orvin {
namespace {

// The case of the first letter tells the states apart: `filelistend` needs the open form, while
// sorting and fetching need the ended one.
constexpr std::string_view open_magic = "Flt1";
constexpr std::string_view ended_magic = "flt1";

constexpr int used_size_at = 4;
constexpr int headings_at = 8;
constexpr int folders_at = 12;
constexpr int files_at = 16;
constexpr int index_offset_at = 20;
constexpr int header_size = 24;
// The fixed fields of a record: 4 + 1 + 4 + 8 + 4 + 4 + 4 = 29 bytes. The size field follows the
// first three, at 9.
constexpr int record_head_size = 29;
constexpr int record_size_at = 9;
constexpr int index_entry_size = 4;

// A date code is year x 416 + day x 13 + month.
constexpr int code_of_a_day = 13;
// A year must be worth more than the largest day and month together, 31 x 13 + 12 = 415. 15 March
// 2024 becomes 2024 x 416 + 15 x 13 + 3 = 842182.
constexpr int code_of_a_year = 416;
constexpr int seconds_a_minute = 60;
constexpr int seconds_an_hour = 3600;
constexpr int minutes_an_hour = 60;
constexpr int hours_a_day = 24;
constexpr int months_a_year = 12;
constexpr int longest_month = 31;
/// Far enough that no real date is cut, near enough that a date code stays within 32 bits.
constexpr int latest_year = 50'000;

/// What a field of `datetimekey` is worth beside the one after it: two decimal digits.
constexpr int next_two_digits = 100;

// An out-of-range part would spill into its neighbour when packed, so this runs before writing; it
// runs after reading as well, since stored numbers can be anything.
calendar_time clamped(const calendar_time& time) {
  return {std::clamp(time.year, 0, latest_year),           std::clamp(time.month, 1, months_a_year),
          std::clamp(time.day, 1, longest_month),          std::clamp(time.hour, 0, hours_a_day - 1),
          std::clamp(time.minute, 0, minutes_an_hour - 1), std::clamp(time.second, 0, seconds_a_minute - 1)};
}

void add_time(tstr8& list, const calendar_time& time) {
  list.addint32(time.hour * seconds_an_hour + time.minute * seconds_a_minute + time.second);
  list.addint32(time.year * code_of_a_year + time.day * code_of_a_day + time.month);
}

calendar_time read_time(byte_reader& record) {
  const int seconds = record.i32le();
  const int date = record.i32le();
  return clamped({.year = date / code_of_a_year,
                  .month = date % code_of_a_day,
                  .day = date % code_of_a_year / code_of_a_day,
                  .hour = seconds / seconds_an_hour,
                  .minute = seconds % seconds_an_hour / seconds_a_minute,
                  .second = seconds % seconds_a_minute});
}

// Crumbs share the headings' counter and places share the folders'. An unlisted item has no
// counter, just as `build_index` gives it no index entry; the two must agree, or `filelistinfo`
// would promise items that cannot be fetched.
std::optional<int> counter_of(file_item_kind kind) {
  switch (kind) {
    case file_item_kind::crumb:
    case file_item_kind::heading: return headings_at;
    case file_item_kind::folder:
    case file_item_kind::place: return folders_at;
    case file_item_kind::file: return files_at;
    case file_item_kind::unlisted: break;
  }
  return std::nullopt;
}

/// A size, count or offset stored at `offset`; 0 when it is missing or negative.
std::size_t number_at(byte_view list, std::size_t offset) {
  byte_reader reader(list);
  reader.seek(offset);
  return std::max(reader.i32le(), 0);
}

/// Reads the record at the reader's position and moves past it.
std::optional<file_item> read_record(byte_reader& records) {
  // Peeks at the length through a separate reader, so `records` has not moved yet. A length below
  // the fixed part is refused, which also ensures that a loop over records advances.
  const std::size_t length = number_at(records.rest(), 0);
  if (length < record_head_size || length > records.remaining()) return std::nullopt;
  byte_reader record = records.chunk(length);
  record.skip(sizeof(std::int32_t));  // the length, read above

  file_item item;
  // Kind bytes beyond the known ones become `unlisted`, which relies on that being the last
  // enumerator.
  item.kind = std::min(static_cast<file_item_kind>(record.u8()), file_item_kind::unlisted);
  item.icon = static_cast<icon_id>(record.i32le());
  item.size = record.i64le();
  item.modified = read_time(record);
  item.name = record.text(std::max(record.i32le(), 0));
  // The label has no length of its own: it is whatever the record holds after the name.
  item.label = text_of(record.rest());
  return item;
}

/// The date and time as one number that reads YYYYMMDDhhmmss.
std::int64_t datetimekey(const calendar_time& time) {
  // 15 March 2024, 09:05:07 gives 20240315090507, so comparing keys compares moments.
  std::int64_t key = time.year;
  for (const int part : {time.month, time.day, time.hour, time.minute, time.second}) key = key * next_two_digits + part;
  return key;
}

struct sort_entry {
  int offset = 0;
  file_item_kind kind = file_item_kind::file;
  std::int64_t number = 0;  // the size or the date
  std::string text;         // the name in upper case, behind the type when that decides

  // Equal sizes or dates fall back on the upper-case name. In the other orders the number stays 0
  // and the text alone decides.
  friend bool operator<(const sort_entry& a, const sort_entry& b) {
    return std::tie(a.number, a.text) < std::tie(b.number, b.text);
  }
};

sort_entry entry_for(const file_item& item, int offset, file_order order) {
  sort_entry entry{.offset = offset, .kind = item.kind, .text = uppertext(item.name)};
  // Only files take the chosen order; folders keep number 0 and so sort by name.
  if (item.kind != file_item_kind::file) return entry;
  switch (order) {
    case file_order::size:
    case file_order::size_descending: entry.number = item.size; break;
    case file_order::date:
    case file_order::date_descending: entry.number = datetimekey(item.modified); break;
    case file_order::type:
    case file_order::type_descending: entry.text = typeext_upper(item.name) + '|' + entry.text; break;
    default: break;
  }
  return entry;
}

void arrange(std::vector<sort_entry>& entries, file_order order) {
  if (order == file_order::as_added) return;
  const auto is_folder = [](const sort_entry& entry) { return entry.kind == file_item_kind::folder; };
  const auto leads = [&](const sort_entry& entry) { return !is_folder(entry) && entry.kind != file_item_kind::file; };

  // Stable partitioning keeps the leading items in the order of adding; they end where `folders`
  // begins.
  const auto folders = std::stable_partition(entries.begin(), entries.end(), leads);
  if (order == file_order::as_added_reversed) {
    std::reverse(folders, entries.end());
    return;
  }
  const auto files = std::stable_partition(folders, entries.end(), is_folder);
  std::stable_sort(folders, files);
  std::stable_sort(files, entries.end());
  // Only descending names turn the folders round, as they are sorted by name under any other key.
  if (order == file_order::name_descending) std::reverse(folders, files);
  // Relies on the enumerators: all descending orders come from `name_descending` onwards, and
  // `as_added_reversed` has already returned.
  if (order >= file_order::name_descending) std::reverse(files, entries.end());
}

/// Replaces whatever follows the records, which end at `records_end`, by their index.
bool build_index(tstr8& list, std::size_t records_end, file_order order) {
  if (records_end < header_size || records_end > list.size()) return false;
  list.setlength(static_cast<int>(records_end));

  std::vector<sort_entry> entries;
  byte_reader records(list);
  records.seek(header_size);
  // Stops at the first record that cannot be read, which includes the end of the list, where the
  // length reads as 0. Each offset is noted before its record is consumed.
  for (int offset = header_size; const auto item = read_record(records); offset = records.position()) {
    if (item->kind != file_item_kind::unlisted) entries.push_back(entry_for(*item, offset, order));
  }
  arrange(entries, order);

  list.overwrite(bytes_of(ended_magic), 0);
  // The index offset has to be taken before the entries are appended. A list with the single file
  // "a.txt" and no label has a record of 34 bytes, so its index starts at 58 and the used size
  // becomes 62.
  list.setint32(index_offset_at, list.length());
  for (const sort_entry& entry : entries) list.addint32(entry.offset);
  list.setint32(used_size_at, list.length());
  return true;
}

bool has_magic(byte_view list, std::string_view magic) {
  return list.size() >= header_size && text_of(list).starts_with(magic);
}

}  // namespace

tstr8 filelistinit() {
  tstr8 list(header_size);
  list.overwrite(bytes_of(open_magic), 0);
  list.setint32(used_size_at, header_size);
  return list;
}

void filelistadd(tstr8& list, const file_item& item) {
  const int start = list.length();
  // The length counts its own four bytes, so adding it to a record's offset gives the next record.
  list.addint32(static_cast<int>(record_head_size + item.name.size() + item.label.size()));
  list.addbyte(static_cast<std::uint8_t>(item.kind));
  list.addint32(static_cast<int>(item.icon));
  // Length, kind and icon fill the first nine bytes, so the size lands straight behind them.
  // Negative sizes are stored as 0.
  list.setint64(start + record_size_at, std::max<std::int64_t>(item.size, 0));
  add_time(list, clamped(item.modified));
  list.addint32(static_cast<int>(item.name.size()));
  list.addtext(item.name);
  list.addtext(item.label);

  if (const auto counter = counter_of(item.kind)) list.setint32(*counter, list.getint32(*counter) + 1);
  list.setint32(used_size_at, list.length());
}

bool filelistend(tstr8& list, file_order order) {
  if (has_magic(list, ended_magic)) return true;
  return has_magic(list, open_magic) && build_index(list, number_at(list, used_size_at), order);
}

bool filelistsort(tstr8& list, file_order order) {
  // In an ended list the records stop where the index starts, so that offset plays the part the
  // used size has in an open list.
  return has_magic(list, ended_magic) && build_index(list, number_at(list, index_offset_at), order);
}

file_list_counts filelistinfo(byte_view list) {
  if (list.size() < header_size) return {};
  const auto count = [list](int at) {
    // No list can hold more records than its size divided by 29, so a damaged counter is cut to
    // that.
    return static_cast<int>(std::min(number_at(list, at), list.size() / record_head_size));
  };
  return {count(headings_at), count(folders_at), count(files_at)};
}

std::optional<file_item> filelistget(byte_view list, int number) {
  if (!has_magic(list, ended_magic) || number < 0 || number >= filelistinfo(list).total()) return std::nullopt;
  // With the index at 200, item 2 has its offset at 208. An entry outside the list reads as 0,
  // which the header-size check then rejects.
  const std::size_t offset = number_at(list, number_at(list, index_offset_at) + number * index_entry_size);
  if (offset < header_size) return std::nullopt;
  byte_reader records(list);
  records.seek(offset);
  return read_record(records);
}

}  // namespace orvin
