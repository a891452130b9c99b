/*
 * Drives the window system in repeated steps: each applies changed settings, dispatches input,
 * ticks the controls and paints, while slower chores wait for their own due times. Input comes
 * before painting so that its effects show in the same step. A modal loop inside a handler can
 * enter a step again, so request flags are cleared before the work they stand for.
 */
#include "windowing/system/system_timer.h"

#include <exception>
#include <utility>

#include "core/numbers.h"
#include "core/raised_flag.h"
#include "core/system/cadence.h"
#include "core/system/idle.h"
#include "core/system/main_loop.h"
#include "core/system/timers.h"
#include "look/applied.h"
#include "look/settings.h"
#include "windowing/hooks.h"
#include "windowing/input/input_dispatcher.h"
#include "windowing/system.h"
#include "windowing/system/freed_controls.h"
#include "windowing/system/surface.h"

namespace orvin {
namespace {

constexpr int active_interval = 1;
constexpr int idle_interval = 50;
constexpr int blink_interval = 700;
constexpr int housekeeping_interval = 250;
constexpr int safe_area_interval = 1000;
constexpr int long_work_pump_interval = 100;
constexpr int splash_patience = 30000;

/// How much of a floating window, beyond its frame, always stays on the surface.
constexpr int window_grip = 48;

template <std::invocable work_type>
void survive(const work_type& work) {
  // A standard exception ends only this piece of work and is counted; any other type passes
  // through.
  try {
    work();
  } catch (const std::exception&) {
    countkind(object_kind::errors, 1);
  }
}

void keep_on_surface(tbasiccontrol& window, extent room) {
  const int border = window.borderwidth();
  const int grip = border + window_grip;
  const rect& now = window.bounds();
  const int highest = window.titlebarheight() > 0 ? -border : grip - now.height();
  // With a border of 2 the grip is 50, so a window 300 wide on a surface 1000 wide keeps its left
  // between -250 and 949. With a title bar the top stops at -border, which keeps the bar within
  // reach.
  const point corner = {clampint(now.left, grip - now.width(), room.width - 1 - grip),
                        clampint(now.top, highest, room.height - 1 - grip)};
  if (window.setbounds(rect::at(corner, now.size()))) window.requestlayout();
}

}  // namespace

bool globalblink() {
  // Depends on the clock alone, so everything that blinks does so in step: false for 0 to 699 ms,
  // true for 700 to 1399.
  return msclock() / blink_interval % 2 != 0;
}

system_timer::system_timer(tbasicsystem& system, surface& paint, input_dispatcher& dispatcher, freed_controls& freed)
    : system_(system),
      surface_(paint),
      dispatcher_(dispatcher),
      freed_(freed),
      splashdue_(msclock() + splash_patience) {
  addtimer<&system_timer::runtimer>(*this, idle_interval);
}

system_timer::~system_timer() {
  removetimer<&system_timer::runtimer>(*this);
}

int system_timer::timerinterval() {
  return user_is_active() ? active_interval : idle_interval;
}

void system_timer::hurry() {
  // A modal loop reads this flag to skip its own wait, which the shorter registry interval would
  // not affect.
  hurried_ = true;
  updatetimer<&system_timer::runtimer>(*this, active_interval);
  scan_timers_soon();
}

void system_timer::runtimer() {
  survive([this] { timerstep(); });
}

void system_timer::updatenow() {
  if (take_turn(pumpdue_, long_work_pump_interval)) pumphaltmessages();
  survive([this] { surface_.formpaint(); });
}

void system_timer::timerstep() {
  hurried_ = false;
  // Nothing resets timerdone_, so from here on no step does any work.
  if (closerequested() && system_.busydepth() <= 0) timerdone_ = true;
  if (timerdone_ || !system_.ready()) return;

  freed_.release();
  follow_settings();
  if (take_turn(housekeepingdue_, housekeeping_interval)) keep_house();
  dispatcher_.processactions();
  tick_controls();

  // Set before the check for queued actions, because the regular interval would otherwise undo
  // what hurry asks for.
  updatetimer<&system_timer::runtimer>(*this, timerinterval());
  if (dispatcher_.has_actions()) hurry();
  surface_.formpaint();

  if (take_turn(seconddue_, safe_area_interval)) {
    keeponscreen();
    fold_kind_averages();
  }
  call_app_hook();
  refresh_options();
}

void system_timer::follow_settings() {
  if (system_.host().apply_state_request()) setsettingschanged(true);
  if (settingschanged() && !applyingsettings()) {
    // Cleared first, so that a change made while the settings are applied is picked up by a later
    // step.
    setsettingschanged(false);
    applysettings();
  }
  if (changeint(appliedseen_, applycount())) system_.refresh();
}

void system_timer::keep_house() {
  if (system_.input().buttondown) marksystemtimer();
  consider_splash();
  system_.host().fitmaximised();
  dispatcher_.settle_pointer();
}

void system_timer::consider_splash() {
  if (msclock() >= splashdue_ || !syssettingsloaded() || !prgsettingsloaded() || !system_.host().hostvisible()) return;
  // Cleared before the checks below, so a splash refused by them is not tried again.
  splashdue_ = 0;
  // Taking the focus from a dialog would close it.
  if (!applied().splash || !system_.host().ismainhost() || system_.modaldepth() > 0) return;
  if (const auto show = windowinghooks().showsplash) show(system_);
}

void system_timer::tick_controls() {
  const control_table& controls = system_.controls();
  // The count and the control are looked up anew at each turn, so a tick may add or free controls.
  for (int id = 0; id < controls.usedcount(); ++id) {
    tbasiccontrol* control = controls.control(id);
    if (control != nullptr) control->systick();
  }
}

void system_timer::keeponscreen() {
  if (system_.input().buttondown) return;
  system_.host().keeponscreen();
  for (tbasiccontrol* window : system_.display().windows()) {
    if (window->windowkind() != window_kind::main && window->showing())
      keep_on_surface(*window, system_.surface_size());
  }
}

void system_timer::call_app_hook() {
  if (inapphook_ || !apphook_) return;
  const raised_flag entered(inapphook_);
  // Calls a copy, since the hook may replace itself through setapphook while it is running.
  const std::function<void()> hook = apphook_;
  survive(hook);
}

void system_timer::refresh_options() {
  // The exchange comes last, so a request stays pending while settings are still to be applied.
  if (applyingsettings() || settingschanged() || !std::exchange(optionsrefresh_, false)) return;
  if (const auto update = windowinghooks().updatezoomlabels) update(system_);
}

}  // namespace orvin
