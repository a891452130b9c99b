#pragma once

#include <array>
#include <vector>

#include "windowing/control_ref.h"

namespace orvin {

/// Every control of one window system by its id. It owns none of them.
class control_table {
public:
  static constexpr int capacity = 1000;

  control_table();
  ~control_table();
  control_table(const control_table&) = delete;
  control_table& operator=(const control_table&) = delete;

  /// Gives the control the lowest free id; `no_control` when the table is full.
  [[nodiscard]] int enter(tbasiccontrol& control);
  void unregister(int id);

  /// Null for an id that is free or out of range.
  [[nodiscard]] tbasiccontrol* control(int id) const;
  /// Ids from here on are all free.
  [[nodiscard]] int usedcount() const { return usedcount_; }

  /// The controls there are now, in the order of their ids, for a walk during which handlers run.
  [[nodiscard]] std::vector<control_ref<>> snapshot() const;

private:
  std::array<tbasiccontrol*, capacity> controls_ = {};
  int usedcount_ = 0;
};

}  // namespace orvin
