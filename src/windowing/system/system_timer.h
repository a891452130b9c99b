#pragma once

#include <cstdint>
#include <functional>

namespace orvin {

class freed_controls;
class input_dispatcher;
class surface;
class tbasicsystem;

/// The window system's entry in the timer registry, from which all its work runs.
class system_timer {
public:
  /// Each step destroys the freed controls that no call needs any more, dispatches the queued input and paints.
  system_timer(tbasicsystem& system, surface& paint, input_dispatcher& dispatcher, freed_controls& freed);
  ~system_timer();
  system_timer(const system_timer&) = delete;
  system_timer& operator=(const system_timer&) = delete;

  /// One step. It may be entered again, from a modal loop inside one of its handlers.
  void runtimer();

  /// 1 ms while the user is active, else 50.
  [[nodiscard]] static int timerinterval();

  /// Has the next step come at once, because the user is waiting for it.
  void hurry();
  [[nodiscard]] bool hurried() const { return hurried_; }

  /// Paints, and now and then takes the host's events in without acting on them.
  void updatenow();

  void setapphook(std::function<void()> hook) { apphook_ = std::move(hook); }
  void request_options_refresh() { optionsrefresh_ = true; }

private:
  void timerstep();
  void follow_settings();
  void keep_house();
  void consider_splash();
  void tick_controls();
  void keeponscreen();
  void call_app_hook();
  void refresh_options();

  tbasicsystem& system_;
  surface& surface_;
  input_dispatcher& dispatcher_;
  freed_controls& freed_;
  std::function<void()> apphook_;
  bool timerdone_ = false;
  bool hurried_ = false;
  bool inapphook_ = false;
  bool optionsrefresh_ = false;
  int appliedseen_ = -1;
  std::int64_t housekeepingdue_ = 0;
  std::int64_t seconddue_ = 0;
  std::int64_t pumpdue_ = 0;
  std::int64_t splashdue_;  ///< the splash shows only before this; 0 once it had its chance
};

}  // namespace orvin
