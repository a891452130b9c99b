// While it is built, a list is the tag "meN2" and its items. Ended, it is the tag "men2", the number of items, the
// position of each within the item area counted from 1, and the item area. An item is its own length, icon, colour,
// three counted texts and a counted block of numbers and flags. Numbers are 32 bits, little-endian.
#include "windowing/menu_list.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace orvin {
namespace {

constexpr std::string_view open_tag = "meN2";
constexpr std::string_view ended_tag = "men2";
constexpr int tag_size = 4;
constexpr int number_size = 4;
constexpr int block_size = 16;

void add_counted_text(tstr8& list, std::string_view text) {
  list.addint32(static_cast<std::int32_t>(text.size()));
  list.addtext(text);
}

void add_item(tstr8& list, const menu_item& item) {
  const int start = list.length();
  list.addint32(0);
  list.addint32(static_cast<std::int32_t>(item.icon));
  list.addint32(item.color);
  add_counted_text(list, item.caption);
  add_counted_text(list, item.help);
  add_counted_text(list, item.command);
  list.addint32(block_size);
  list.addint32(item.value);
  list.addint32(static_cast<std::int32_t>(item.key));
  list.addint32(std::max(item.indent, 0));
  for (const bool flag : {item.flash, item.enabled, item.title, item.separator}) list.addbool(flag);
  list.setint32(start, list.length() - start);
}

std::optional<menu_item> read_item(byte_reader reader) {
  menu_item item;
  reader.skip(number_size);
  item.icon = static_cast<icon_id>(reader.i32le());
  item.color = reader.i32le();
  for (std::string* text : {&item.caption, &item.help, &item.command}) *text = reader.text(reader.u32le());
  reader.skip(number_size);
  item.value = reader.i32le();
  item.key = static_cast<key_code>(reader.i32le());
  item.indent = std::max(reader.i32le(), 0);
  for (bool* flag : {&item.flash, &item.enabled, &item.title, &item.separator}) *flag = reader.u8() == 1;
  if (reader.overrun()) return std::nullopt;
  return item;
}

/// Up to the first item that is not wholly there.
std::vector<std::int32_t> item_positions(byte_view item_area) {
  std::vector<std::int32_t> positions;
  byte_reader reader(item_area);
  while (!reader.at_end()) {
    const std::size_t start = reader.position();
    const std::int32_t length = reader.i32le();
    if (length <= 0) break;
    reader.seek(start + static_cast<std::size_t>(length));
    if (reader.overrun()) break;
    positions.push_back(static_cast<std::int32_t>(start) + 1);
  }
  return positions;
}

}  // namespace

void menulistbegin(tstr8& list) {
  list.assigntext(open_tag);
}

bool menulistadd(tstr8& list, const menu_item& item) {
  if (!list.startswithbytes(open_tag)) return false;
  if (!item.separator || !item.caption.empty()) {
    add_item(list, item);
  } else if (list.length() > tag_size) {
    // The separator flag is an item's last byte.
    list.setbyte(list.length() - 1, 1);
  }
  return true;
}

bool menulistaddtitle(tstr8& list, std::string_view caption, std::string_view help, icon_id icon) {
  return menulistaddrow(list, {.caption = caption, .icon = icon, .help = help});
}

bool menulistaddseparator(tstr8& list) {
  return menulistadd(list, {.separator = true});
}

bool menulistaddrow(tstr8& list, const menu_row& row, const menu_row_state& state) {
  if (row.starts_group && !menulistaddseparator(list)) return false;
  const bool heading = row.command.empty();
  return menulistadd(list, {.icon = state.icon.value_or(row.icon),
                            .caption = std::string(row.caption),
                            .help = std::string(row.help),
                            .command = std::string(row.command),
                            .value = heading ? 0 : default_menu_value,
                            .key = row.key,
                            .enabled = state.enabled,
                            .title = heading});
}

bool menulistend(tstr8& list) {
  if (!list.startswithbytes(open_tag)) return list.startswithbytes(ended_tag);
  const byte_view item_area = list.getspan().subspan(tag_size);
  const std::vector<std::int32_t> positions = item_positions(item_area);

  tstr8 ended = str8fromtext(ended_tag);
  ended.addint32(static_cast<std::int32_t>(positions.size()));
  for (const std::int32_t position : positions) ended.addint32(position);
  ended.add(item_area);
  list = std::move(ended);
  return true;
}

int menulistcount(byte_view list) {
  byte_reader reader(list);
  return reader.accept(ended_tag) ? std::max(reader.i32le(), 0) : 0;
}

std::optional<menu_item> menulistget(byte_view list, int index) {
  const int count = menulistcount(list);
  if (index < 0 || index >= count) return std::nullopt;
  const auto index_entry = [](int entry) {
    return tag_size + number_size + number_size * static_cast<std::size_t>(entry);
  };

  byte_reader reader(list);
  reader.seek(index_entry(index));
  const std::int32_t position = reader.i32le();
  if (position < 1) return std::nullopt;
  reader.seek(index_entry(count) + static_cast<std::size_t>(position - 1));
  return read_item(reader);
}

}  // namespace orvin
