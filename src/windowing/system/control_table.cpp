/*
 * Hands out array positions as ids and finds controls by them. The tables of all live systems are
 * listed here, so `find_control` can search across systems. `enter` and `unregister` keep
 * `usedcount_` above the highest id in use, which bounds each lookup and walk.
 */
#include "windowing/system/control_table.h"

#include <algorithm>

#include "windowing/control.h"

namespace orvin {
namespace {

std::vector<const control_table*> live_tables;

}  // namespace

tbasiccontrol* find_control(int id, int serial) {
  for (const control_table* table : live_tables) {
    tbasiccontrol* control = table->control(id);
    // Ids are given out again after `unregister`, and each table has its own, so the serial must
    // match too.
    if (control != nullptr && control->serial() == serial) return control;
  }
  return nullptr;
}

control_table::control_table() {
  live_tables.push_back(this);
}

control_table::~control_table() {
  std::erase(live_tables, this);
}

int control_table::enter(tbasiccontrol& control) {
  auto* const slot = std::ranges::find(controls_, nullptr);
  if (slot == controls_.end()) return no_control;
  *slot = &control;
  const auto id = static_cast<int>(slot - controls_.begin());
  usedcount_ = std::max(usedcount_, id + 1);
  return id;
}

void control_table::unregister(int id) {
  if (control(id) == nullptr) return;
  controls_[id] = nullptr;
  // Drops by one at most: with ids 0 to 4 in use, freeing 3 and then 4 leaves 4, so gaps below it
  // remain.
  if (id == usedcount_ - 1) --usedcount_;
}

tbasiccontrol* control_table::control(int id) const {
  return id >= 0 && id < usedcount_ ? controls_[id] : nullptr;
}

std::vector<control_ref<>> control_table::snapshot() const {
  std::vector<control_ref<>> present;
  present.reserve(usedcount_);
  for (int id = 0; id < usedcount_; ++id) {
    if (controls_[id] != nullptr) present.emplace_back(controls_[id]);
  }
  return present;
}

}  // namespace orvin
