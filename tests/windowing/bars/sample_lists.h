#pragma once

#include <string>
#include <vector>

#include "windowing/menu_list.h"

namespace orvin {

inline tstr8 list_of(const std::vector<menu_item>& items) {
  tstr8 list;
  menulistbegin(list);
  for (const menu_item& item : items) menulistadd(list, item);
  menulistend(list);
  return list;
}

/// "Item 0" and so on, with the commands "c0" and so on and the values from 1.
inline tstr8 numbered_list(int count) {
  std::vector<menu_item> items;
  for (int index = 0; index < count; ++index) {
    const std::string number = std::to_string(index);
    items.push_back(
        {.caption = "Item " + number, .help = "Help " + number, .command = "c" + number, .value = index + 1});
  }
  return list_of(items);
}

}  // namespace orvin
