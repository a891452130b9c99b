#pragma once

#include <concepts>
#include <functional>
#include <memory>

#include "core/system/main_loop.h"
#include "core/tracking.h"
#include "windowing/control.h"
#include "windowing/system/control_table.h"
#include "windowing/system/display_list.h"
#include "windowing/system/freed_controls.h"
#include "windowing/system/host_form.h"
#include "windowing/system/window_drag.h"

namespace orvin {

class focus_keeper;
class host_input;
class input_dispatcher;
class modal_stack;
class surface;
class system_timer;
struct modal_options;

/// The library's version. An application names the lowest that it can run on.
inline constexpr int systemversion = 10029800;

/// Flips every 700 ms. Whatever blinks repaints when it has changed.
[[nodiscard]] bool globalblink();

/// The window manager. It takes over one host window and draws every window and control on it. Events are only queued
/// when they arrive; its timer dispatches them, gives the controls their timer steps, and paints what was asked for.
class tbasicsystem final : public busy_source {
public:
  /// `size` is before the interface zoom. The host must outlive the system. When the library is older than
  /// `required_version` this says so, halts the library and throws `std::runtime_error`.
  tbasicsystem(int required_version, platform::window& host, extent size);
  ~tbasicsystem();
  tbasicsystem(const tbasicsystem&) = delete;
  tbasicsystem& operator=(const tbasicsystem&) = delete;

  /// Whether the system is neither being built nor destroyed.
  [[nodiscard]] bool ready() const { return ready_; }

  /// Whether no other system has had input or started a modal run since this one did.
  [[nodiscard]] bool isactive() const;
  void activate();

  /// Makes a top-level control, which the system owns; `setwindowkind` makes it a window. The focus and the active
  /// window of this moment come back when its modal run ends, or when it is freed while it is the active one.
  template <std::derived_from<tbasiccontrol> control_type, class... argument_types>
  control_type& add(argument_types&&... arguments) {
    return tbasiccontrol::make<control_type>(control_owner(*this, nullptr), std::forward<argument_types>(arguments)...);
  }

  [[nodiscard]] const control_table& controls() const { return controls_; }
  [[nodiscard]] const tdisplaylist& display() const { return display_; }
  [[nodiscard]] host_form& host() { return host_; }
  [[nodiscard]] const host_form& host() const { return host_; }
  [[nodiscard]] window_drag& drag() { return drag_; }

  // Windows

  /// The size of the host's client area at the last layout.
  [[nodiscard]] extent surface_size() const;
  [[nodiscard]] int surfacewidth() const { return surface_size().width; }
  [[nodiscard]] int surfaceheight() const { return surface_size().height; }

  [[nodiscard]] tbasiccontrol* topdialog() const { return display_.topdialog(); }
  void bringtotop(tbasiccontrol& window);
  /// Centres a window on the surface, cut down to the surface's size.
  void centrewindow(tbasiccontrol& window);
  /// The topmost control at a point of the surface that takes dropped files.
  [[nodiscard]] tbasiccontrol* controlat(point where) const;
  /// Runs a window of this system as a dialog, in the way that "windowing/modal.h" describes.
  bool runmodal(tbasiccontrol& window, const modal_options& options);
  /// The number of modal runs in progress.
  [[nodiscard]] int modaldepth() const;
  /// Whether the innermost modal run is over and only has to return. No more input may be dispatched until it has.
  [[nodiscard]] bool modalending() const;

  // Focus and hover. Each may be null.

  [[nodiscard]] tbasiccontrol* focused() const;
  /// Also makes the control's window the active one.
  void focus(tbasiccontrol* control);
  [[nodiscard]] tbasiccontrol* activewindow() const;
  void setactivewindow(tbasiccontrol* window);
  /// The control and the window under the pointer.
  [[nodiscard]] tbasiccontrol* hovered() const;
  [[nodiscard]] tbasiccontrol* hoverwindow() const;

  // Input

  [[nodiscard]] const input_state& input() const;
  /// Where the last press was, on the surface. Popups open there.
  [[nodiscard]] point clientmouse() const;
  /// Whether the press has become a drag and the pointer is outside `area` of the surface. A true answer also sets
  /// `input().draggedout` until the release.
  bool draggedoutrect(const rect& area, drag_distance threshold);
  /// The same with the bounds of a visible, enabled control.
  bool draggedoutof(const tbasiccontrol& control, drag_distance threshold);
  /// Says that the Enter or Esc being dispatched has done its work, such as picking an item, and must not close the
  /// dialog as well.
  void keep_dialog_open();

  // Requests for every window

  void repaint();
  void relayout();
  void refresh();
  /// Lays out and paints what was asked for, from inside long work. Input, drops, timers and a close request wait.
  void updatenow();

  // The timer

  /// Sets the function that runs after each timer step. It is never entered twice.
  void setapphook(std::function<void()> hook);
  /// Has the hook `updatezoomlabels` called once the changed settings have been applied.
  void request_options_refresh();

  /// While the count is above 0 the program does not quit. `tbasiccontrol::call_scope` raises it.
  [[nodiscard]] int busydepth() const override { return busydepth_; }

private:
  // A control tells its system of its own life through these, and nothing else does.
  friend class tbasiccontrol;

  [[nodiscard]] int enter(tbasiccontrol& control) { return controls_.enter(control); }
  void leave(int id) { controls_.unregister(id); }
  void adopt(std::unique_ptr<tbasiccontrol> window) { toplevel_.listadd(std::move(window)); }
  [[nodiscard]] std::unique_ptr<tbasiccontrol> release_toplevel(const tbasiccontrol& window) {
    return toplevel_.release(window);
  }
  /// Keeps a freed control in memory for as long as a running call needs it.
  void discard(std::unique_ptr<tbasiccontrol> control) { freed_.keep(std::move(control)); }
  void note_return_point(tbasiccontrol& window);
  void forget(const tbasiccontrol& control);
  /// Ends the move, resize or press of a window that is being hidden or freed.
  void withdraw(const tbasiccontrol& window);
  /// Lay out and paint the controls that asked, at the next paint.
  void relayoutlight();
  void invalidate();
  /// A call of a control's is running.
  void enter_call() { ++busydepth_; }
  void leave_call() { --busydepth_; }

  bool ready_ = false;
  int busydepth_ = 0;
  [[no_unique_address]] instance_counter<object_kind::system> counter_;
  control_table controls_;
  tdisplaylist display_;
  window_drag drag_;
  host_form host_;
  std::unique_ptr<surface> surface_;
  std::unique_ptr<focus_keeper> focus_;
  std::unique_ptr<modal_stack> modal_;
  std::unique_ptr<input_dispatcher> dispatcher_;
  std::unique_ptr<host_input> host_input_;
  std::unique_ptr<system_timer> timer_;
  freed_controls freed_;
  tchildlist toplevel_;
};

/// The oldest window system that still exists, or null.
[[nodiscard]] tbasicsystem* main_system();

}  // namespace orvin
