#pragma once

#include <cstdint>

#include "platform/display/events.h"
#include "platform/geometry.h"
#include "windowing/keys.h"

namespace orvin {

/// The edges of a window that a press took hold of.
enum class horizontal_zone { none, left, right };
enum class vertical_zone { none, top, bottom };

/// How far the pointer must travel before a press becomes a drag.
enum class drag_distance {
  coarse,  ///< 20 pixels times the zoom
  fine,    ///< the zoom, in pixels
};

/// The action being dispatched, and the state of pointer and keys around it. Controls read it; the window system
/// writes it. A modal run clears the action and the press, so what opened a dialog is gone once the dialog returns.
struct input_state {
  key_code currentkey = key_code::none;  ///< `none` unless a key is being dispatched
  int wheeldelta = 0;                    ///< steps away from the user; 0 unless a wheel turn is being dispatched
  bool moving = false;                   ///< a pointer move is being dispatched

  bool shiftdown = false;
  bool ctrldown = false;
  bool altdown = false;

  bool buttondown = false;
  bool pressdone = false;  ///< the press has been dispatched
  platform::button buttonkind = platform::button::none;
  bool doubleclick = false;    ///< from the second press of a double click to its release
  std::int64_t presstime = 0;  ///< 0 while no button is held

  /// In surface coordinates; `tbasiccontrol::downpoint` and `movepoint` give them in a control's own.
  point presspoint = {};
  point pointerpoint = {};
  point pressscreen = {};
  point pointerscreen = {};

  /// The press passed the coarse threshold, and along which axes it did so first.
  bool dragged = false;
  bool draggedx = false;
  bool draggedy = false;
  /// The same for the fine threshold.
  bool finedragged = false;
  bool finedraggedx = false;
  bool finedraggedy = false;
  /// `tbasicsystem::draggedoutrect` found the pointer outside at some time during this press.
  bool draggedout = false;

  /// The pointer has moved within the last second.
  bool pointermoved = false;

  horizontal_zone hzone = horizontal_zone::none;
  vertical_zone vzone = vertical_zone::none;
  rect pressbounds = {};    ///< of the control that took the focus at the press
  rect presshostrect = {};  ///< the host window on the screen at the press

  [[nodiscard]] bool pressing() const { return buttondown && !pressdone; }
  [[nodiscard]] bool releasing() const { return pressdone && !buttondown; }
  [[nodiscard]] bool leftbutton() const { return buttonkind == platform::button::left; }
  [[nodiscard]] bool rightbutton() const { return buttonkind == platform::button::right; }
  [[nodiscard]] bool on_edge() const { return hzone != horizontal_zone::none || vzone != vertical_zone::none; }

  /// For how many milliseconds the button has been held; 0 when none is.
  [[nodiscard]] std::int64_t pressduration() const;
};

}  // namespace orvin
