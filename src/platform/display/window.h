#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/display/events.h"
#include "platform/geometry.h"
#include "platform/pixels.h"

namespace orvin::platform {

enum class window_state { normal = 0, minimised = 1, maximised = 2 };

/// A frameless top-level window that takes dropped files and shows the pixels it is given. It starts hidden.
class window {
public:
  using event_handler = std::function<void(const event&)>;

  window();
  ~window();
  window(const window&) = delete;
  window& operator=(const window&) = delete;

  /// Sets the function that `dispatch_event` calls. Without one, events are dropped.
  void set_event_handler(event_handler handler);
  /// Puts an event at the end of the queue, as if the host had sent it.
  void post(event posted);

  void show();
  void hide();
  /// Whether it was shown; a minimised window still is.
  [[nodiscard]] bool visible() const;

  /// The window's place on the screen. Having no frame, it is all client area.
  [[nodiscard]] rect bounds() const;
  void set_bounds(const rect& bounds);
  [[nodiscard]] extent size() const;
  [[nodiscard]] point to_screen(point in_window) const;
  [[nodiscard]] point from_screen(point on_screen) const;

  /// The real state, which the user may also change through the window manager.
  [[nodiscard]] window_state state() const;
  /// Maximising fills the work area and restoring brings back the earlier bounds, with or without a window manager.
  void set_state(window_state state);
  /// Whether a window manager sizes the window while it is maximised. It answers a request some time later, and takes
  /// new bounds sent meanwhile as the end of the maximised state. Without one, maximising sizes the window to the work
  /// area of that moment, and only the caller can follow a later change of the work area.
  [[nodiscard]] bool managed_when_maximised() const;

  [[nodiscard]] bool on_top() const;
  void set_on_top(bool on_top);

  /// The title is UTF-8.
  [[nodiscard]] std::string title() const;
  void set_title(std::string_view title);
  /// Sets the icon from one picture for each size on offer.
  void set_icon(std::span<const pixel_view> sizes);

  /// Copies areas of `pixels`, whose top left is the window's, to the screen, ignoring alpha. Areas are cut to the
  /// pixels and to the window. The window keeps what it was given and redraws itself when it is uncovered.
  void present(const pixel_view& pixels, std::span<const rect> areas);
  /// What the window shows, opaque.
  [[nodiscard]] bitmap contents() const;

private:
  class native;
  std::unique_ptr<native> native_;
};

/// The oldest window that still exists, or null.
[[nodiscard]] window* main_window();

}  // namespace orvin::platform
