#pragma once

#include "core/counters.h"
#include "look/places/custom_icons.h"

namespace orvin {

/// The stamp under which one list keeps folder pictures in the small-picture store. They are freed with it.
class icon_owner {
public:
  icon_owner() = default;
  ~icon_owner() { freecustomicons(stamp_); }
  icon_owner(const icon_owner&) = delete;
  icon_owner& operator=(const icon_owner&) = delete;

  [[nodiscard]] int stamp() const { return stamp_; }

private:
  int stamp_ = nextstamp();
};

}  // namespace orvin
