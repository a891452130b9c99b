#pragma once

#include <xcb/xcb.h>

#include <array>
#include <optional>
#include <string>

#include "platform/geometry.h"

namespace orvin {

/// After a move the sender deletes its file.
enum class drop_action { copy, move };

/// Plays a file manager's side of a drag and drop (XDND, version 5) on the display that DISPLAY names.
class drag_source {
public:
  /// What is dragged, as a "text/uri-list".
  explicit drag_source(std::string uri_list);
  ~drag_source();
  drag_source(const drag_source&) = delete;
  drag_source& operator=(const drag_source&) = delete;

  /// Drops at a place on the screen, proposing a move. Gives the action that the window says it took, or
  /// nothing when it refuses. This waits for the window's answers, so it needs a thread or a process of its own.
  std::optional<drop_action> drop(xcb_window_t target, point place);

private:
  using message = std::array<std::uint32_t, 5>;

  [[nodiscard]] xcb_atom_t atom(std::string_view name) const;
  void send(xcb_window_t target, std::string_view type, const message& content) const;
  [[nodiscard]] std::optional<message> await_message(std::string_view type) const;
  void hand_over(const xcb_selection_request_event_t& request) const;

  std::string uri_list_;
  xcb_connection_t* connection_ = xcb_connect(nullptr, nullptr);
  xcb_window_t window_ = xcb_generate_id(connection_);
};

}  // namespace orvin
