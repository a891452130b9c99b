#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "windowing/modal.h"

namespace orvin {

class tbasicsystem;

/// The modal runs of a system that are in progress, one inside the other.
class modal_stack {
public:
  /// Runs `window` on the stack of its system.
  static bool run(tbasiccontrol& window, const modal_options& options);

  [[nodiscard]] int depth() const { return static_cast<int>(runs_.size()); }

  /// Whether the innermost run is over and only has to return. No more input may be dispatched until it has.
  [[nodiscard]] bool ending() const;

private:
  struct modal_run {
    tbasiccontrol* window = nullptr;  ///< kept in memory by the run
    std::optional<std::int64_t> deadline;
  };

  class run_scope;

  static void loop(tbasicsystem& system);

  std::vector<modal_run> runs_;
};

}  // namespace orvin
