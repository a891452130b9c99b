/*
 * Keeps owned children in slots that do not shift: leaving empties a slot, and adding refills the
 * first empty one before the vector grows, so the count drops only on destruction.
 */
#include "windowing/base/child_list.h"

#include <algorithm>

#include "windowing/control.h"

namespace orvin {

tchildlist::tchildlist() = default;

tchildlist::~tchildlist() {
  while (!children_.empty()) children_.pop_back();
}

tbasiccontrol* tchildlist::listget(std::size_t position) const {
  return position < children_.size() ? children_[position].get() : nullptr;
}

void tchildlist::listadd(std::unique_ptr<tbasiccontrol> child) {
  const auto free_position = std::find(children_.begin(), children_.end(), nullptr);
  if (free_position != children_.end()) {
    *free_position = std::move(child);
  } else {
    children_.push_back(std::move(child));
  }
}

// With A, B and C held, releasing B leaves A, null, C and a count of 3.
std::unique_ptr<tbasiccontrol> tchildlist::release(const tbasiccontrol& child) {
  const auto found = std::ranges::find_if(children_, [&](const auto& held) { return held.get() == &child; });
  return found != children_.end() ? std::move(*found) : nullptr;
}

}  // namespace orvin
