/*
 * Takes queued actions one by one, brings the shared input state up to date and offers each action
 * to controls. Pointer actions first look up what lies under the pointer; they go to the focused
 * control while a button is down and to the hovered one otherwise. The wheel and ordinary keys go
 * to the focused control. An action that is not handled climbs from parent to parent, while
 * shortcuts and a dialog's Enter and Esc have routes of their own. A handler may free controls or
 * enter processactions again through a modal loop, so the members that remember controls are
 * references that can turn null.
 */
#include "windowing/input/input_dispatcher.h"

#include <algorithm>
#include <string>

#include "core/files/files.h"
#include "core/files/paths.h"
#include "core/numbers.h"
#include "windowing/system.h"

namespace orvin {
namespace {

/// A flood of input must leave time for timers and painting.
constexpr int drain_time = 50;

bool ask_action(tbasiccontrol& control, const input_state& input) {
  return control.guarded([&] { return control.action(input); });
}

bool takes_shortcuts(const tbasiccontrol& control, const tbasiccontrol* top_dialog) {
  if (!control.showing() || (top_dialog != nullptr && control.window() != top_dialog)) return false;
  // Every ancestor is asked, so disabling a panel also silences the shortcuts of the controls
  // inside it.
  for (const tbasiccontrol* around = &control; around != nullptr; around = around->parent()) {
    if (!around->enabled()) return false;
  }
  return true;
}

dropped_file describe_drop(const std::vector<std::string>& names, std::size_t index) {
  const std::string name = folderexists(names[index]) ? addtrailingslash(names[index]) : names[index];
  return {.folder = pathfolder(name),
          .name = name,
          .index = static_cast<int>(index),
          .count = static_cast<int>(names.size())};
}

}  // namespace

void input_dispatcher::processactions() {
  const std::int64_t deadline = msclock() + drain_time;
  // The time is checked between actions, so one slow handler can overrun it; what is left stays
  // queued.
  while (!system_.modalending() && msclock() <= deadline) {
    const std::optional<tinputaction> action = queue_.takeaction();
    if (!action) return;
    dispatchaction(*action);
  }
}

void input_dispatcher::dispatchaction(const tinputaction& action) {
  switch (action.kind) {
    case action_kind::press: dispatch_press(action); break;
    case action_kind::move: dispatch_move(action); break;
    case action_kind::release:
      // Only hoverwindow_ is wanted from this. Moves during a press leave hovered_ alone, and once
      // the button is up deliver_pointer goes by it, so the release reaches the control that was
      // under the press, wherever the pointer is now.
      trackhover(action.position);
      pointer_.release(action);
      dispatch_release();
      break;
    case action_kind::wheel: dispatch_wheel(action.steps); break;
    case action_kind::key: dispatch_key(action.key); break;
    case action_kind::dialog_key_down:
      dialog_at_key_down_[action.key.code] = system_.topdialog();
      dialog_key_spent_ = false;
      break;
    case action_kind::drop: dropfiles(action); break;
    case action_kind::abandon:
      // An empty key lets go of the modifiers, and sends shift_up if Shift was down.
      dispatch_key({});
      pointer_.abandon();
      dispatch_release();
      break;
  }
}

void input_dispatcher::forget_action() {
  // A delivershortcut still running further up the stack sees this and stops offering its key.
  state_.currentkey = key_code::none;
  state_.wheeldelta = 0;
  state_.moving = false;
  pointer_.resetpointer();
  system_.drag().stopmove();
  system_.drag().stopresize();
}

void input_dispatcher::end_press_on(const tbasiccontrol& window) {
  if (state_.buttondown && pressed_window_.get() == &window) pointer_.resetpointer();
}

bool input_dispatcher::check_dragged_out(const rect& area, drag_distance threshold) {
  const bool dragging = threshold == drag_distance::fine ? state_.finedragged : state_.dragged;
  if (!state_.buttondown || !dragging || area.contains(state_.pointerpoint)) return false;
  // Stays set until the press ends, even if the pointer comes back, whereas the return value
  // speaks for this moment only.
  state_.draggedout = true;
  return true;
}

hit_result input_dispatcher::trackhover(point where) {
  const bool on_surface = rect::at({}, system_.surface_size()).contains(where);
  tbasiccontrol* window = on_surface ? system_.display().windowat(where) : nullptr;
  hoverwindow_ = window;
  return window != nullptr ? hittest(*window, where) : hit_result{};
}

void input_dispatcher::dispatch_press(const tinputaction& action) {
  const hit_result hit = trackhover(action.position);
  pointer_.press(action);
  // Must follow press(), which clears both zones through end_press().
  state_.hzone = hit.hzone;
  state_.vzone = hit.vzone;
  state_.pressbounds = hit.focus != nullptr ? hit.focus->bounds() : rect{};
  state_.presshostrect = system_.host().bounds();
  hovered_ = hit.hover;
  pressed_window_ = hoverwindow_;

  tbasiccontrol* window = hoverwindow();
  const window_kind kind = window != nullptr ? window->windowkind() : window_kind::none;
  if ((kind == window_kind::floating || kind == window_kind::splash) && window->traits().raiseonpress) {
    system_.bringtotop(*window);
  }
  // Must come before deliver_pointer, which hands a press to whatever holds the focus.
  system_.focus(hit.focus);

  deliver_pointer();
  // A handler may have ended the press, by running a dialog or hiding its window.
  state_.pressdone = state_.buttondown;
}

void input_dispatcher::dispatch_move(const tinputaction& action) {
  const hit_result hit = trackhover(action.position);
  pointer_.move(action);
  state_.moving = true;
  if (!state_.buttondown) {
    tbasiccontrol* left_behind = hovered();
    hovered_ = hit.hover;
    // It gets one last move, to drop its hover look.
    if (left_behind != nullptr && left_behind != hit.hover && left_behind->showing()) ask_action(*left_behind, state_);
  }
  deliver_pointer();
  state_.moving = false;
}

void input_dispatcher::dispatch_release() {
  system_.drag().stopresize();
  // The handlers still see the drag flags of the press here; end_press() clears them afterwards.
  if (state_.releasing()) deliver_pointer();
  system_.drag().stopmove();
  pointer_.end_press();
}

void input_dispatcher::deliver_pointer() {
  tbasiccontrol* control = state_.buttondown ? system_.focused() : hovered();
  if (control != nullptr && state_.buttondown && state_.on_edge()) {
    control->guarded([control] { control->dragresize(); });
  } else {
    deliveraction(control);
  }
}

void input_dispatcher::dispatch_wheel(int steps) {
  state_.wheeldelta = steps;
  deliveraction(system_.focused());
  state_.wheeldelta = 0;
}

void input_dispatcher::dispatch_key(const key_value& key) {
  // Shift has key codes of its own, sent ahead of the key, while Ctrl and Alt are only noted.
  if (changeint(state_.shiftdown, key.modifiers.shift)) {
    dispatch_key_code(state_.shiftdown ? key_code::shift_down : key_code::shift_up);
  }
  state_.ctrldown = key.modifiers.ctrl;
  state_.altdown = key.modifiers.alt;

  // An Enter or Esc belongs to the dialog that it went down on, not to one that has come or been uncovered since.
  const key_code physical = key.code == key_code::typed_enter ? key_code::enter : key.code;
  const bool is_dialog_key = physical == key_code::enter || physical == key_code::escape;
  if (!is_dialog_key || began_on_top_dialog(physical)) dispatch_key_code(key.code);
  // A typed_enter is looked up as enter but erased as itself, so the note survives for the enter
  // that follows when the key comes up.
  dialog_at_key_down_.erase(key.code);
}

void input_dispatcher::dispatch_key_code(key_code code) {
  state_.currentkey = code;
  if (isshortcutkey(code)) {
    delivershortcut();
  } else {
    deliveraction(system_.focused());
    // Runs even if a control handled the key; a handler that wants the dialog to stay calls
    // keep_dialog_open().
    dialogkeys();
  }
  state_.currentkey = key_code::none;
}

// Asks the control and then its parents until one handles the action. Hidden ones are passed over,
// but their parents are still asked. The first hint found on the way, thus the innermost, is shown
// even if nothing handled the action.
void input_dispatcher::deliveraction(tbasiccontrol* control) {
  std::optional<std::string> hint;
  // Taken before any handler runs, since the control may be gone when the hint is due.
  const control_ref<> window = control != nullptr ? control->window() : nullptr;
  for (control_ref<> asked = control; asked;) {
    tbasiccontrol& receiver = *asked;
    const tbasiccontrol::call_scope scope(receiver);
    if (receiver.showing()) {
      const bool handled = ask_action(receiver, state_);
      if (!hint) hint = receiver.hinttext();
      if (handled) break;
    }
    asked = receiver.parent();
  }
  if (hint && window && window->showing()) window->showhint(*hint);
}

// Offers the key to the focused control, then to the others in snapshot order, until one takes it.
// Handlers may add or free controls meanwhile, so the loop walks a copy and checks each candidate
// just before its turn.
void input_dispatcher::delivershortcut() {
  std::vector<control_ref<>> candidates = system_.controls().snapshot();
  const control_ref<> focused = system_.focused();
  std::stable_partition(candidates.begin(), candidates.end(),
                        [&](const control_ref<>& each) { return each == focused; });

  for (const control_ref<>& candidate : candidates) {
    if (state_.currentkey == key_code::none) return;
    tbasiccontrol* control = candidate.get();
    if (control == nullptr || !takes_shortcuts(*control, system_.topdialog())) continue;
    if (control->guarded([&] { return control->shortcut(state_); })) return;
  }
}

bool input_dispatcher::began_on_top_dialog(key_code key) const {
  const auto noted = dialog_at_key_down_.find(key);
  // With no dialog at key-down and none now, both references are empty and equal, so the key goes
  // through. A dialog freed since keeps its id in the note, and so does not match having none.
  return noted != dialog_at_key_down_.end() && noted->second == control_ref<>(system_.topdialog());
}

void input_dispatcher::dialogkeys() {
  tbasiccontrol* dialog = system_.topdialog();
  if (dialog == nullptr || dialog_key_spent_ || !began_on_top_dialog(state_.currentkey)) return;
  // Only enter or escape gets this far, as no other code is noted at key-down.
  const bool accepting = state_.currentkey == key_code::enter;
  if (accepting ? !dialog->traits().okkey : !dialog->traits().cancelkey) return;
  // With this handler set, Enter neither writes a result nor hides the dialog; that is left to the
  // handler.
  if (accepting && dialog->events().onokkey) {
    dialog->fireevent(dialog->events().onokkey);
    return;
  }
  dialog->report().reportvalue = accepting ? dialog_accepted : dialog_cancelled;
  dialog->setvisible(false);
}

void input_dispatcher::dropfiles(const tinputaction& action) {
  const control_ref<> target = system_.controlat(action.position);
  for (std::size_t index = 0; index < action.files.size(); ++index) {
    // The target is tested again for each file because the previous call may have freed it. The
    // first refusal ends the whole drop.
    if (!target || closerequested() || halting() || !target->dropfile(describe_drop(action.files, index))) return;
  }
}

}  // namespace orvin
