/*
 * Stores small pictures in numbered slots, where a slot's index plus the first custom id is the
 * icon id. Adding takes the lowest free slot, and freeing empties slots without moving the others,
 * so ids still in use keep their meaning. The store is one static object, shared by all owners.
 */
#include "look/places/custom_icons.h"

#include <algorithm>
#include <vector>

#include "core/containers/tstr8.h"
#include "imaging/codecs/tea/tea.h"

namespace orvin {
namespace {

constexpr int first_id = static_cast<int>(icon_id::first_custom);
constexpr std::size_t most_slots = static_cast<int>(icon_id::last_custom) - first_id + 1;

struct slot {
  int owner = 0;  // 0 while the slot is free
  tstr8 picture;
};

struct picture_store {
  std::vector<slot> slots;
  std::size_t first_free = 0;  // no slot before this one is free
};

picture_store& store() {
  static picture_store the_store;
  return the_store;
}

// Both the byte length and the sides are limited, so a few bytes that describe a huge picture are
// refused too.
bool is_small_picture(byte_view picture) {
  const auto fits = [](int side) { return side >= 1 && side <= largest_custom_icon_side; };
  const std::optional<tea_header> header = teaheader(picture);
  return picture.size() <= largest_custom_icon_length && header && fits(header->width) && fits(header->height);
}

}  // namespace

icon_id addcustomicon(int owner, byte_view picture) {
  if (owner <= 0 || !is_small_picture(picture)) return icon_id::none;
  auto& [slots, first_free] = store();
  while (first_free < slots.size() && slots[first_free].owner != 0) ++first_free;
  // The vector never outgrows `most_slots`, so a scan that ends there has found every slot taken.
  if (first_free == most_slots) return icon_id::none;
  if (first_free == slots.size()) slots.emplace_back();
  slots[first_free] = {owner, tstr8(picture)};
  return static_cast<icon_id>(first_id + first_free);
}

byte_view getcustomicon(icon_id id) {
  if (!is_custom_icon(id)) return {};
  const std::size_t number = static_cast<int>(id) - first_id;
  // A freed slot between used ones has an empty picture, so its id yields no bytes.
  return number < store().slots.size() ? byte_view(store().slots[number].picture) : byte_view();
}

void freecustomicons(int owner) {
  auto& [slots, first_free] = store();
  // Owner 0 matches only slots that are already free.
  for (slot& held : slots) {
    if (held.owner == owner) held = {};
  }
  while (!slots.empty() && slots.back().owner == 0) slots.pop_back();
  // A slot anywhere may have become free, so the next search starts over.
  first_free = 0;
}

void clear_custom_icons() {
  store() = {};
}

}  // namespace orvin
