/*
 * Builds the menu lists for color schemes and frame styles. list_schemes collects three groups of
 * items, puts a heading before each and notes at which index the items of each group begin.
 * list_frame_styles sorts the names and puts the default ahead of them.
 */
#include "controls/options/style_lists.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "controls/colors/scheme_store.h"
#include "core/text/codepage.h"
#include "core/text/text.h"
#include "look/frames.h"
#include "look/schemes.h"
#include "windowing/menu_list.h"

namespace orvin {
namespace {

/// A settings file may name this scheme, but the list does not offer it.
constexpr std::string_view unlisted_scheme = "Gentle Ginger 4";

// Takes its argument by value, so it sorts its own copy; letter case does not affect the order.
std::vector<std::string> sorted(std::vector<std::string> names) {
  std::ranges::sort(names, [](const auto& first, const auto& second) { return comparetextnocase(first, second) < 0; });
  return names;
}

menu_item scheme_item(std::string caption, std::string_view name) {
  return {.icon = icon_id::color,
          .caption = std::move(caption),
          .help = "Select color scheme",
          .command = std::string(name)};
}

// The first and last items are added outside the sort to keep their places. A built-in name gets a
// leading '?' in its command, while a saved scheme's command is the bare name.
std::vector<menu_item> builtin_items() {
  std::vector<menu_item> items = {scheme_item("Default", default_scheme_name)};
  for (const std::string& name : sorted(builtin_scheme_names())) {
    if (name != unlisted_scheme) items.push_back(scheme_item(name, '?' + name));
  }
  items.push_back(scheme_item("Pasted from Clipboard", pasted_scheme_name));
  return items;
}

std::vector<menu_item> custom_items() {
  std::vector<menu_item> items;
  items.reserve(custom_scheme_count);
  for (int number = 0; number < custom_scheme_count; ++number) {
    // Captions count from 1 but commands from 0: "Custom 1" carries the prefix followed by 0.
    items.push_back(scheme_item("Custom " + std::to_string(number + 1),
                                std::string(custom_scheme_prefix) + std::to_string(number)));
  }
  return items;
}

std::vector<menu_item> saved_items() {
  std::vector<menu_item> items;
  // Only the caption is converted from UTF-8; the command keeps the name as it was listed.
  for (const std::string& name : saved_scheme_names()) items.push_back(scheme_item(from_utf8(name), name));
  // Keeps the group from being empty, so that its start index points at an item and not past its
  // end.
  if (items.empty()) items.push_back(scheme_item("(none)", "none"));
  return items;
}

}  // namespace

scheme_list list_schemes() {
  const std::pair<std::string_view, std::vector<menu_item>> groups[] = {
      {"Built-In", builtin_items()},
      {"Custom", custom_items()},
      {"Saved", saved_items()},
  };
  scheme_list list;
  menulistbegin(list.items);
  int count = 0;
  for (std::size_t group = 0; const auto& [heading, items] : groups) {
    menulistaddtitle(list.items, heading);
    // Headings take up an index too. The first heading is at 0, so its items start at 1; with 10
    // of them count reaches 11, the index of the next heading, and the next group starts at 12.
    list.group_starts[group++] = ++count;
    for (const menu_item& item : items) menulistadd(list.items, item);
    count += static_cast<int>(items.size());
  }
  menulistend(list.items);
  return list;
}

tstr8 list_frame_styles() {
  std::vector<std::string> names = sorted(frame_style_names());
  // Inserted after sorting, so that it stays on top.
  names.insert(names.begin(), "Default");
  tstr8 list;
  menulistbegin(list);
  for (const std::string& name : names) {
    menulistadd(list, {.icon = icon_id::frame, .caption = name, .help = "Select frame", .command = name});
  }
  menulistend(list);
  return list;
}

}  // namespace orvin
