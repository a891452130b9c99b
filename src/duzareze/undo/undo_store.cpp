/*
 * Keeps undo steps encoded, one to a slot of a fixed table, while a slot ring decides which slot
 * belongs to which step. A push replaces whatever the slot that the ring hands out still held.
 * Stepping takes two calls: next_step decodes a record without moving the ring, and finish_step
 * moves the ring once the record has been applied. Table and ring are sized together, because the
 * ring's slots index the table.
 */
#include "duzareze/undo/undo_store.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/counters.h"
#include "core/files/files.h"
#include "core/system/folders.h"

namespace orvin {

/// The bytes of one record: in a file that lasts as long as this object or, failing that, in memory.
class undo_store::record_file {
public:
  explicit record_file(tstr8 bytes) : path_(tempfolder() + uniquename("", "TMP")) {
    if (write_private_file(path_, bytes)) return;
    path_.clear();
    in_memory_ = std::move(bytes);
  }

  // A copy would share the path, and whichever object went first would remove the other's file.
  record_file(const record_file&) = delete;
  record_file& operator=(const record_file&) = delete;

  ~record_file() {
    if (!path_.empty()) removefile(path_);
  }

  /// Empty when the file is lost.
  tstr8 read() const { return path_.empty() ? in_memory_ : readfile(path_).value_or({}); }

private:
  std::string path_;
  tstr8 in_memory_;
};

// Defaulted here, where record_file is complete, because unique_ptr needs the whole type to delete
// it.
undo_store::undo_store() = default;
undo_store::undo_store(undo_store&& other) noexcept = default;
undo_store& undo_store::operator=(undo_store&& other) noexcept = default;
undo_store::~undo_store() = default;

void undo_store::turn_on(int limit) {
  undoon_ = true;
  undolimit_ = std::clamp(limit, fewest_steps, most_steps);
  // The clamped limit is compared, so going from 200 to 500 still means 200 slots and keeps the
  // history.
  if (std::cmp_equal(files_.size(), undolimit_)) return;
  files_.clear();
  files_.resize(undolimit_);
  ring_ = slotringinit(undolimit_);
}

void undo_store::turn_off() {
  undoon_ = false;
  clear();
}

void undo_store::clear() {
  for (auto& file : files_) file.reset();
  slotringreset(ring_);
}

bool undo_store::has_step(history_direction direction) const {
  return direction == history_direction::undo ? slotringhasdone(ring_) : slotringhasredo(ring_);
}

void undo_store::push(const undo_record& record) {
  if (!undoon_) return;
  auto file = std::make_unique<record_file>(encode_undo_record(record));
  files_[slotringtake(ring_)] = std::move(file);
}

std::optional<undo_record> undo_store::next_step(history_direction direction) const {
  if (!has_step(direction)) return std::nullopt;
  const int slot = direction == history_direction::undo ? ring_.done.back() : ring_.redo.front();
  return decode_undo_record(files_[slot]->read());
}

void undo_store::finish_step(history_direction direction, const undo_record& applied) {
  const std::optional<int> slot = direction == history_direction::undo ? slotringundo(ring_) : slotringredo(ring_);
  // Only a replacing record changes when applied; inserting and erasing ones serve both directions
  // as stored.
  if (slot && applied.action == undo_action::replace) {
    files_[*slot] = std::make_unique<record_file>(encode_undo_record(applied));
  }
}

}  // namespace orvin
