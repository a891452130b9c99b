// Bare windows and controls for testing the window system without any of the real ones.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/drivers/ui_driver.h"
#include "windowing/control.h"

namespace orvin {

inline tbasiccontrol& bare_window(tbasicsystem& system, window_kind kind, const rect& bounds = {}) {
  auto& window = system.add<tbasiccontrol>();
  window.setwindowkind(kind);
  window.setborder(4);
  window.setbounds(bounds);
  window.traits().okkey = window.traits().cancelkey = kind == window_kind::dialog;
  window.setfocus();
  return window;
}

/// Notes what reaches it.
class probe : public tbasiccontrol {
public:
  /// `area` is on the surface.
  probe(control_owner owner, const rect& area) : tbasiccontrol(owner) { setbounds(area); }

  bool action(const input_state& input) override {
    actions.push_back(input);
    return tbasiccontrol::action(input);
  }

  bool shortcut(const input_state& input) override {
    shortcuts.push_back(input.currentkey);
    return takes_shortcuts;
  }

  void focuschange() override { ++focus_changes; }

  /// The states in which it was given a press, a release and so on.
  [[nodiscard]] std::vector<input_state> seen(const std::function<bool(const input_state&)>& wanted) const {
    std::vector<input_state> found;
    for (const input_state& state : actions) {
      if (wanted(state)) found.push_back(state);
    }
    return found;
  }

  [[nodiscard]] std::vector<key_code> keys() const {
    std::vector<key_code> codes;
    for (const input_state& state : actions) {
      if (state.currentkey != key_code::none) codes.push_back(state.currentkey);
    }
    return codes;
  }

  std::vector<input_state> actions;
  std::vector<key_code> shortcuts;
  bool takes_shortcuts = false;
  int focus_changes = 0;
  int paints = 0;
  int layouts = 0;
  std::function<void()> on_destroy;

protected:
  void paint(control_canvas& target) override {
    ++paints;
    tbasiccontrol::paint(target);
  }
  void layout() override { ++layouts; }
  void beforedestroy() override { fireevent(on_destroy); }
};

/// A running system of 800 x 600 with an empty main window.
class bare_system_test : public testing::Test {
protected:
  explicit bare_system_test(const ui_options& options = {}) : ui(options) { ui.settle(); }

  ui_driver ui;
  tbasicsystem& system = ui.system();
  tbasiccontrol& main = bare_window(system, window_kind::main);
};

}  // namespace orvin
