// The steps that can be undone and redone, each kept in a file of the "temp" folder.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "duzareze/undo/slot_ring.h"
#include "duzareze/undo/undo_record.h"

namespace orvin {

/// Its files are for the user alone and go when it does. A step whose file cannot be written stays in memory.
class undo_store {
public:
  static constexpr int fewest_steps = 2;
  static constexpr int most_steps = 200;

  undo_store();
  undo_store(undo_store&& other) noexcept;
  undo_store& operator=(undo_store&& other) noexcept;
  ~undo_store();

  bool undoon() const { return undoon_; }
  int undolimit() const { return undolimit_; }

  /// Starts keeping at most `limit` steps. A change of the limit forgets those kept so far.
  void turn_on(int limit);
  void turn_off();
  void clear();

  bool has_step(history_direction direction) const;

  /// Adds the newest step, which ends the redo history. Does nothing while undo is off.
  void push(const undo_record& record);
  void drop_redo() { slotringdropredo(ring_); }

  /// The step that comes next in a direction; nothing when there is none or it can no longer be read.
  [[nodiscard]] std::optional<undo_record> next_step(history_direction direction) const;

  /// Moves that step to the other side. `applied` is its record as applying it left it.
  void finish_step(history_direction direction, const undo_record& applied);

private:
  class record_file;

  std::vector<std::unique_ptr<record_file>> files_;
  slot_ring ring_;
  bool undoon_ = false;
  int undolimit_ = most_steps;
};

}  // namespace orvin
