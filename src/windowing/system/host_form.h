#pragma once

#include <optional>
#include <string_view>

#include "platform/display/window.h"
#include "platform/geometry.h"

namespace orvin {

class tdisplaylist;

using platform::window_state;

/// The host window as the window system sees it: its place on the screen and its state.
///
/// In Wine mode the host is never put into the maximised state; it is only given the size of the work area.
class host_form {
public:
  /// Titles the window, sizes it by the interface zoom and centres it on the work area.
  host_form(platform::window& window, const tdisplaylist& display, extent size);

  [[nodiscard]] platform::window& window() const { return window_; }
  [[nodiscard]] bool ismainhost() const;
  [[nodiscard]] bool hostvisible() const { return window_.visible(); }

  /// In screen coordinates.
  [[nodiscard]] rect bounds() const { return window_.bounds(); }
  /// The size is kept between the main window's minimum and the screen's.
  void sethostbounds(const rect& bounds);
  [[nodiscard]] point clienttoscreen(point in_client) const { return window_.to_screen(in_client); }

  /// The state that was asked for, while that is pending; else the real one.
  [[nodiscard]] window_state getwindowstate() const;
  /// The next timer step applies the last request. Minimising is not asked for here, but done by `minimise`.
  void setwindowstate(window_state state) { staterequest_ = state; }
  void setmaximised(bool maximised);
  void minimise();
  [[nodiscard]] bool ismaximised() const;
  [[nodiscard]] bool isnormal() const;

  /// "position.t", ".b", ".l" and ".r" give a window in its normal state that half of the work area;
  /// "position.lt" switches the position lock.
  void positioncommand(std::string_view command);

  // Steps of the system timer

  [[nodiscard]] bool request_pending() const { return staterequest_.has_value(); }
  /// True when the state has changed since the last call, by request or through the window manager.
  bool apply_state_request();
  /// Gives a maximised window the bounds of the work area, where no window manager does so.
  void fitmaximised();
  /// Moves a window in its normal state back until its title bar can be reached.
  void keeponscreen();

private:
  void applymaximised(bool maximised);

  platform::window& window_;
  const tdisplaylist& display_;
  std::optional<window_state> staterequest_;
  bool maximised_seen_ = false;
  /// The bounds to go back to; there while the system itself keeps the window maximised.
  std::optional<rect> restorerect_;
  /// The work area that the maximised window was last fitted to.
  rect fitted_ = {};
};

}  // namespace orvin
