// Which of the undo store's slots hold steps to undo, which hold steps to redo, and which are free.
#pragma once

#include <optional>
#include <vector>

namespace orvin {

struct slot_ring {
  std::vector<int> done;  ///< oldest first
  std::vector<int> redo;  ///< next to redo first
  std::vector<int> free;
};

/// A ring of `count` free slots, numbered from 0.
[[nodiscard]] slot_ring slotringinit(int count);

/// Makes every slot free.
void slotringreset(slot_ring& ring);

/// Frees the slots of the steps that could be redone.
void slotringdropredo(slot_ring& ring);

/// The slot for a new step, which ends the redo history. A full ring gives up its oldest step.
int slotringtake(slot_ring& ring);

[[nodiscard]] bool slotringhasdone(const slot_ring& ring);
[[nodiscard]] bool slotringhasredo(const slot_ring& ring);

/// Each moves one step to the other side and gives its slot.
std::optional<int> slotringundo(slot_ring& ring);
std::optional<int> slotringredo(slot_ring& ring);

}  // namespace orvin
