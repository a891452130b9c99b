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
  run_scope(modal_stack& stack, tbasiccontrol& window, std::int64_t timeout)
      : stack_(stack), window_(window), held_(window) {
    const auto deadline = timeout >= 1 ? std::optional(msclock() + timeout) : std::nullopt;
    stack_.runs_.push_back({&window, deadline});
    stack_.system_.activate();
    stack_.dispatcher_.forget_action();
    stack_.focus_.note_return_point(window);
    if (stack_.system_.activewindow() != &window) stack_.system_.focus(&window);
  }

  ~run_scope() {
    stack_.runs_.pop_back();
    stack_.dispatcher_.forget_action();
    // A window that was freed during its run has given the focus back already.
    if (!window_.isusable()) return;
    window_.setvisible(false);
    stack_.focus_.restore(window_);
  }

  run_scope(const run_scope&) = delete;
  run_scope& operator=(const run_scope&) = delete;

private:
  modal_stack& stack_;
  tbasiccontrol& window_;
  tbasiccontrol::call_scope held_;
};

modal_stack::modal_stack(tbasicsystem& system, focus_keeper& focus, input_dispatcher& dispatcher, system_timer& timer)
    : system_(system), focus_(focus), dispatcher_(dispatcher), timer_(timer) {}

bool modal_stack::run(tbasiccontrol& window, const modal_options& options) {
  if (!window.isusable() || !system_.host().hostvisible()) return false;
  const run_scope scope(*this, window, options.timeout);
  if (options.fit && window.fitsurface()) window.requestlayout();
  window.guarded([&] { loop(); });
  return window.report().reportvalue > dialog_cancelled;
}

void modal_stack::loop() {
  std::int64_t next_step = 0;
  while (!ending()) {
    // The registry does not run the system's timer again while a handler that it called is still open.
    if (msclock() >= next_step || timer_.hurried()) {
      timer_.runtimer();
      next_step = msclock() + std::max(system_timer::timerinterval() - step_lead, 1);
      if (ending()) return;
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
