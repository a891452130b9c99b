#pragma once

#include <map>

#include "windowing/control_ref.h"
#include "windowing/input/action_queue.h"
#include "windowing/input/hit_test.h"
#include "windowing/input/pointer_tracker.h"
#include "windowing/input_state.h"

namespace orvin {

class tbasicsystem;

/// Drains the action queue, and hands each action to the control that it is for.
class input_dispatcher {
public:
  explicit input_dispatcher(tbasicsystem& system) : system_(system) {}

  [[nodiscard]] action_queue& queue() { return queue_; }
  [[nodiscard]] bool has_actions() const { return !queue_.empty(); }
  [[nodiscard]] const input_state& state() const { return state_; }
  [[nodiscard]] tbasiccontrol* hovered() const { return hovered_.get(); }
  [[nodiscard]] tbasiccontrol* hoverwindow() const { return hoverwindow_.get(); }

  /// Stops after 50 ms, and as soon as the innermost modal run is over. A handler's modal loop enters it again.
  void processactions();

  /// Forgets the action being dispatched and the press, so that neither is seen on both sides of a modal run.
  void forget_action();
  /// Ends the press if it began on this window.
  void end_press_on(const tbasiccontrol& window);
  void settle_pointer() { pointer_.settle(); }
  bool check_dragged_out(const rect& area, drag_distance threshold);
  void keep_dialog_open() { dialog_key_spent_ = true; }

private:
  void dispatchaction(const tinputaction& action);
  void dispatch_press(const tinputaction& action);
  void dispatch_move(const tinputaction& action);
  void dispatch_release();
  void dispatch_wheel(int steps);
  void dispatch_key(const key_value& key);
  void dispatch_key_code(key_code code);
  void dropfiles(const tinputaction& action);

  hit_result trackhover(point where);
  void deliver_pointer();
  void deliveraction(tbasiccontrol* control);
  void delivershortcut();
  [[nodiscard]] bool began_on_top_dialog(key_code key) const;
  void dialogkeys();

  tbasicsystem& system_;
  action_queue queue_;
  input_state state_;
  pointer_tracker pointer_{state_};
  control_ref<> hovered_;
  control_ref<> hoverwindow_;
  control_ref<> pressed_window_;
  /// For Enter and Esc while they are down: the dialog that was on top when they went down, if any.
  std::map<key_code, control_ref<>> dialog_at_key_down_;
  bool dialog_key_spent_ = false;
};

}  // namespace orvin
