/*
 * Moves slot numbers between the done, redo and free lists. A number taken from one list always
 * goes into another, so each slot stays in exactly one of them.
 */
#include "duzareze/undo/slot_ring.h"

#include <numeric>

namespace orvin {
namespace {

int take_first(std::vector<int>& slots) {
  const int slot = slots.front();
  slots.erase(slots.begin());
  return slot;
}

void move_to_front(std::vector<int>& slots, std::vector<int>& target) {
  target.insert(target.begin(), slots.begin(), slots.end());
  slots.clear();
}

}  // namespace

slot_ring slotringinit(int count) {
  slot_ring ring{.free = std::vector<int>(count)};
  std::iota(ring.free.begin(), ring.free.end(), 0);
  return ring;
}

void slotringreset(slot_ring& ring) {
  slotringdropredo(ring);
  move_to_front(ring.done, ring.free);
}

void slotringdropredo(slot_ring& ring) {
  move_to_front(ring.redo, ring.free);
}

int slotringtake(slot_ring& ring) {
  slotringdropredo(ring);
  // With no slot free, the oldest step gives up its own: done 0, 1, 2 yields 0 and becomes 1, 2,
  // 0. The ring must have at least one slot.
  const int slot = take_first(ring.free.empty() ? ring.done : ring.free);
  ring.done.push_back(slot);
  return slot;
}

bool slotringhasdone(const slot_ring& ring) {
  return !ring.done.empty();
}

bool slotringhasredo(const slot_ring& ring) {
  return !ring.redo.empty();
}

std::optional<int> slotringundo(slot_ring& ring) {
  if (!slotringhasdone(ring)) return std::nullopt;
  const int slot = ring.done.back();
  ring.done.pop_back();
  // Goes in front, so the step undone last is redone first: undoing 2 and then 1 leaves 1, 2.
  ring.redo.insert(ring.redo.begin(), slot);
  return slot;
}

std::optional<int> slotringredo(slot_ring& ring) {
  if (!slotringhasredo(ring)) return std::nullopt;
  ring.done.push_back(take_first(ring.redo));
  return ring.done.back();
}

}  // namespace orvin
