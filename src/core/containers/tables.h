#pragma once

#include <algorithm>
#include <iterator>
#include <string_view>

#include "core/text/text.h"

// Looking a row up in a constant table by one of its columns, which is given as a pointer to a member.
namespace orvin {

/// The first row with this key; null when there is none.
template <typename Table, typename Column, typename Key>
[[nodiscard]] constexpr const auto* find_row(const Table& table, Column column, const Key& key) {
  const auto row = std::ranges::find(table, key, column);
  return row == std::ranges::end(table) ? nullptr : &*row;
}

/// The same for a name, ignoring case.
template <typename Table, typename Column>
[[nodiscard]] const auto* find_row_nocase(const Table& table, Column column, std::string_view name) {
  const auto matches = [name](std::string_view each) { return sametextnocase(each, name); };
  const auto row = std::ranges::find_if(table, matches, column);
  return row == std::ranges::end(table) ? nullptr : &*row;
}

}  // namespace orvin
