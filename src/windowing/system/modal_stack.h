#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "windowing/modal.h"

namespace orvin {

class focus_keeper;
class input_dispatcher;
class system_timer;
class tbasicsystem;

/// The modal runs of a system that are in progress, one inside the other.
class modal_stack {
public:
  /// A run notes and gives back the focus, forgets the action being dispatched, and runs the timer until it ends.
  modal_stack(tbasicsystem& system, focus_keeper& focus, input_dispatcher& dispatcher, system_timer& timer);

  /// Runs `window`, one of the system's own.
  bool run(tbasiccontrol& window, const modal_options& options);

  [[nodiscard]] int depth() const { return static_cast<int>(runs_.size()); }

  /// Whether the innermost run is over and only has to return. No more input may be dispatched until it has.
  [[nodiscard]] bool ending() const;

private:
  struct modal_run {
    tbasiccontrol* window = nullptr;  ///< kept in memory by the run
    std::optional<std::int64_t> deadline;
  };

  class run_scope;

  void loop();

  tbasicsystem& system_;
  focus_keeper& focus_;
  input_dispatcher& dispatcher_;
  system_timer& timer_;
  std::vector<modal_run> runs_;
};

}  // namespace orvin
