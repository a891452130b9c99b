#pragma once

#include <QEvent>

#include <cstdint>
#include <functional>
#include <set>

#include "platform/display/events.h"

class QDropEvent;
class QInputEvent;
class QKeyEvent;
class QMouseEvent;
class QSinglePointEvent;
class QString;
class QWheelEvent;
class QWindow;

namespace orvin::platform {

/// Turns the input that Qt gives one window into our events.
class input_translator {
public:
  input_translator(const QWindow& window, std::function<void(event)> emit_event);

  /// False for an event that is not input.
  bool translate(QEvent& native);

  /// After this, the release of a key is passed on only if it was pressed again.
  void forget_held_keys() { held_keys_.clear(); }

  /// An event that happens now, where the pointer was last seen.
  [[nodiscard]] event make_event(event_kind kind) const;

private:
  event make_event(event_kind kind, const QInputEvent& native);
  event make_pointer_event(event_kind kind, const QSinglePointEvent& native);

  void translate_button(event_kind kind, const QMouseEvent& native);
  void translate_wheel(const QWheelEvent& native);
  void translate_key(const QKeyEvent& native);
  void translate_text(const QString& text, event typed);
  void translate_drop(const QDropEvent& native);

  const QWindow& window_;
  std::function<void(event)> emit_;
  point pointer_;
  int wheel_remainder_ = 0;
  std::set<std::uint32_t> held_keys_;  ///< by scan code
};

}  // namespace orvin::platform
