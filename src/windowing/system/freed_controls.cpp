#include "windowing/system/freed_controls.h"

#include <utility>

#include "windowing/control.h"

namespace orvin {

freed_controls::freed_controls() = default;

freed_controls::~freed_controls() = default;

void freed_controls::keep(std::unique_ptr<tbasiccontrol> control) {
  if (control && control->pinned()) controls_.push_back(std::move(control));
}

void freed_controls::release() {
  // Taken out first, because a destructor may free further controls.
  for (std::unique_ptr<tbasiccontrol>& control : std::exchange(controls_, {})) keep(std::move(control));
}

void freed_controls::clear() {
  controls_.clear();
}

}  // namespace orvin
