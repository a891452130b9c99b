#include "windowing/system/modal_stack.h"

#include <algorithm>

#include "core/system/main_loop.h"
#include "look/applied.h"
#include "windowing/input/input_dispatcher.h"
#include "windowing/system.h"
#include "windowing/system/focus_keeper.h"
#include "windowing/system/system_timer.h"

namespace orvin {
namespace {

/// The loop's idle wait is coarse, so it aims this much ahead of the timer's interval.
constexpr int step_lead = 20;

}  // namespace

/// Begins a run, and winds it up however the loop is left.
class modal_stack::run_scope {
public:
  run_scope(tbasiccontrol& window, std::int64_t timeout) : window_(window), system_(window.system()), held_(window) {
    const auto deadline = timeout >= 1 ? std::optional(msclock() + timeout) : std::nullopt;
    system_.modal_->runs_.push_back({&window, deadline});
    system_.activate();
    system_.dispatcher_->forget_action();
    system_.focus_->note_return_point(window);
    if (system_.activewindow() != &window) system_.focus(&window);
  }

  ~run_scope() {
    system_.modal_->runs_.pop_back();
    system_.dispatcher_->forget_action();
    // A window that was freed during its run has given the focus back already.
    if (!window_.isusable()) return;
    window_.setvisible(false);
    system_.focus_->restore(window_);
  }

  run_scope(const run_scope&) = delete;
  run_scope& operator=(const run_scope&) = delete;

private:
  tbasiccontrol& window_;
  tbasicsystem& system_;
  tbasiccontrol::call_scope held_;
};

bool modal_stack::run(tbasiccontrol& window, const modal_options& options) {
  tbasicsystem& system = window.system();
  if (!window.isusable() || !system.host().hostvisible()) return false;
  const run_scope scope(window, options.timeout);
  if (options.fit && window.fitsurface()) window.requestlayout();
  window.guarded([&] { loop(system); });
  return window.report().reportvalue > dialog_cancelled;
}

void modal_stack::loop(tbasicsystem& system) {
  std::int64_t next_step = 0;
  while (!system.modal_->ending()) {
    // The registry does not run the system's timer again while a handler that it called is still open.
    if (msclock() >= next_step || system.timer_->hurried()) {
      system.timer_->runtimer();
      next_step = msclock() + std::max(system_timer::timerinterval() - step_lead, 1);
      if (system.modal_->ending()) return;
    }
    pumpmessages();
    systemtick();
  }
}

bool modal_stack::ending() const {
  if (runs_.empty()) return false;
  const modal_run& innermost = runs_.back();
  const tbasiccontrol& window = *innermost.window;
  const tbasicsystem& system = window.system();
  if (closerequested() || halting() || !system.ready() || !system.isactive() || !window.showing()) return true;
  if ((applied().softclose || window.traits().softclose) && system.activewindow() != &window) return true;
  return innermost.deadline && msclock() >= *innermost.deadline;
}

}  // namespace orvin
