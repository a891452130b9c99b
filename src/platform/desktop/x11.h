#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace orvin::platform {

struct clipboard_offer {
  bool text = false;
  bool picture = false;
};

/// A connection of our own to the X server, for the questions that Qt cannot answer or answers only by blocking.
class x11_link {
public:
  /// Null when the display cannot be reached.
  [[nodiscard]] static std::unique_ptr<x11_link> open();
  x11_link(xcb_connection_t* connection, xcb_window_t root);
  ~x11_link();
  x11_link(const x11_link&) = delete;
  x11_link& operator=(const x11_link&) = delete;

  [[nodiscard]] bool has_window_manager() const;
  /// False under XWayland, where the desktop reads as black.
  [[nodiscard]] bool shows_desktop() const;

  /// The moment of an event's time stamp on the clock of `now`.
  [[nodiscard]] std::int64_t own_time(xcb_timestamp_t stamp) const;

  /// What another program has on the clipboard. Qt would wait five seconds for a hung owner each time it is asked;
  /// this waits a moment, once for each change, and picks up a late answer when it is next called.
  [[nodiscard]] clipboard_offer offer();
  void note_clipboard_change() { offer_is_stale_ = true; }

private:
  void compare_clocks();
  void ask_for_offer();
  bool take_answer();
  [[nodiscard]] clipboard_offer read_offer() const;

  xcb_connection_t* connection_;
  xcb_window_t root_;
  xcb_window_t mailbox_;
  xcb_atom_t clipboard_;
  xcb_atom_t targets_;
  std::vector<xcb_atom_t> text_targets_;
  std::vector<xcb_atom_t> picture_targets_;
  std::int64_t clock_offset_ = 0;
  clipboard_offer offer_;
  bool offer_is_stale_ = true;
};

/// Has the server send Qt no releases for a held key. Qt's own guess at which ones are real fails under load.
void repeat_presses_only();

/// The application's link; null unless it runs on the desktop.
[[nodiscard]] x11_link* desktop_link();

}  // namespace orvin::platform
