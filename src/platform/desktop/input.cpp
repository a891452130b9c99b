/*
 * Each Qt event enters through translate, which picks a translator by type; that one builds an
 * event with its time, pointer place and modifiers and hands it to the emit_ callback. One native
 * event may yield none, one or several: a key press gives key_down and then its characters. The
 * last pointer place, the unspent part of a wheel turn and the set of held keys carry over between
 * calls, so events must be given in the order in which they came.
 */
#include "platform/desktop/input.h"

#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QWindow>

#include <array>
#include <utility>

#include "platform/desktop/convert.h"
#include "platform/desktop/uri.h"
#include "platform/desktop/x11.h"
#include "platform/system/clock.h"

namespace orvin::platform {
namespace {

constexpr const char* uri_list_type = "text/uri-list";

// Two Qt keys may share one of ours: Shift with Tab comes as Backtab, and the keypad's Enter has a
// code of its own.
constexpr auto named_keys = std::to_array<std::pair<Qt::Key, key>>({
    {Qt::Key_Backspace, key::backspace},
    {Qt::Key_Tab, key::tab},
    {Qt::Key_Backtab, key::tab},
    {Qt::Key_Return, key::enter},
    {Qt::Key_Enter, key::enter},
    {Qt::Key_Shift, key::shift},
    {Qt::Key_Control, key::control},
    {Qt::Key_Alt, key::alt},
    {Qt::Key_Escape, key::escape},
    {Qt::Key_Space, key::space},
    {Qt::Key_PageUp, key::page_up},
    {Qt::Key_PageDown, key::page_down},
    {Qt::Key_End, key::end},
    {Qt::Key_Home, key::home},
    {Qt::Key_Left, key::left},
    {Qt::Key_Up, key::up},
    {Qt::Key_Right, key::right},
    {Qt::Key_Down, key::down},
    {Qt::Key_Insert, key::insert},
    {Qt::Key_Delete, key::del},
});

key key_of(int code) {
  const bool letter = code >= Qt::Key_A && code <= Qt::Key_Z;
  const bool digit = code >= Qt::Key_0 && code <= Qt::Key_9;
  // Qt's codes for these keys equal the ASCII capitals and digits, so Key_A, 65, is passed on as
  // 'A'.
  if (letter || digit) return letter_key(static_cast<char>(code));
  // The function keys have consecutive codes, so Key_F5 gives 4 + 1 = 5. F13 and above end up as
  // key::other.
  if (code >= Qt::Key_F1 && code <= Qt::Key_F12) return function_key(code - Qt::Key_F1 + 1);
  for (const auto& [native, named] : named_keys) {
    if (native == code) return named;
  }
  return key::other;
}

button button_of(Qt::MouseButton native) {
  switch (native) {
    case Qt::LeftButton: return button::left;
    case Qt::MiddleButton: return button::middle;
    case Qt::RightButton: return button::right;
    default: return button::none;
  }
}

modifier_keys modifiers_of(Qt::KeyboardModifiers native) {
  return {.shift = native.testFlag(Qt::ShiftModifier),
          .control = native.testFlag(Qt::ControlModifier),
          .alt = native.testFlag(Qt::AltModifier)};
}

/// Only a copy is offered: told of a move, the sender would delete its file.
void answer_drag(QDropEvent& drag) {
  drag.setDropAction(Qt::CopyAction);
  // The action is read back because Qt may put another in its place when the sender does not allow
  // a copy.
  drag.setAccepted(drag.mimeData()->hasFormat(uri_list_type) && drag.dropAction() == Qt::CopyAction);
}

}  // namespace

input_translator::input_translator(const QWindow& window, std::function<void(event)> emit_event)
    : window_(window), emit_(std::move(emit_event)) {}

bool input_translator::translate(QEvent& native) {
  switch (native.type()) {
    case QEvent::MouseButtonPress: translate_button(event_kind::pointer_down, static_cast<QMouseEvent&>(native)); break;
    case QEvent::MouseButtonRelease: translate_button(event_kind::pointer_up, static_cast<QMouseEvent&>(native)); break;
    case QEvent::MouseMove:
      emit_(make_pointer_event(event_kind::pointer_move, static_cast<QMouseEvent&>(native)));
      break;
    case QEvent::Wheel: translate_wheel(static_cast<QWheelEvent&>(native)); break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: translate_key(static_cast<QKeyEvent&>(native)); break;
    case QEvent::InputMethodQuery:
      // Dead keys compose only for a window that claims to take text.
      static_cast<QInputMethodQueryEvent&>(native).setValue(Qt::ImEnabled, true);
      break;
    // Text committed by an input method yields character events only, without a key_down or
    // key_up.
    case QEvent::InputMethod:
      translate_text(static_cast<QInputMethodEvent&>(native).commitString(), make_event(event_kind::character));
      break;
    case QEvent::DragEnter:
    case QEvent::DragMove: answer_drag(static_cast<QDropEvent&>(native)); break;
    case QEvent::Drop:
      // The drop is an event of its own and needs its own answer, whatever the moves before it
      // were told.
      answer_drag(static_cast<QDropEvent&>(native));
      translate_drop(static_cast<QDropEvent&>(native));
      break;
    default: return false;
  }
  return true;
}

event input_translator::make_event(event_kind kind) const {
  // The position is relative to the window: with the pointer at (500, 300) on the screen and the
  // window at (100, 50), it is (400, 250).
  return {.kind = kind, .time = now(), .position = pointer_ - from_qt(window_.position()), .screen_position = pointer_};
}

event input_translator::make_event(event_kind kind, const QInputEvent& native) {
  event made = make_event(kind);
  // Without a link the event keeps the time at which it was made.
  if (desktop_link() != nullptr) made.time = desktop_link()->own_time(static_cast<xcb_timestamp_t>(native.timestamp()));
  made.modifiers = modifiers_of(native.modifiers());
  return made;
}

event input_translator::make_pointer_event(event_kind kind, const QSinglePointEvent& native) {
  // This has to be stored before make_event reads it. The position within the window that Qt
  // reports then replaces the one computed there.
  pointer_ = from_qt(native.globalPosition().toPoint());
  event made = make_event(kind, native);
  made.position = from_qt(native.position().toPoint());
  return made;
}

void input_translator::translate_button(event_kind kind, const QMouseEvent& native) {
  event made = make_pointer_event(kind, native);
  made.button = button_of(native.button());
  // A press of some other button emits nothing, but the pointer's place has been recorded by now.
  if (made.button != button::none) emit_(std::move(made));
}

// A touchpad scrolls in steps far smaller than a notch, each of which would round to nothing.
void input_translator::translate_wheel(const QWheelEvent& native) {
  // Were a notch 120, three steps of 50 would add up to 50, 100 and 150: the first two emit
  // nothing, the third emits 120 and leaves 30. The remainder keeps its sign, so turning back uses
  // it up.
  const int turned = wheel_remainder_ + native.angleDelta().y();
  wheel_remainder_ = turned % wheel_notch;
  event made = make_pointer_event(event_kind::wheel, native);
  made.wheel_delta = turned - wheel_remainder_;
  if (made.wheel_delta != 0) emit_(std::move(made));
}

void input_translator::translate_key(const QKeyEvent& native) {
  const bool pressed = native.type() == QEvent::KeyPress;
  if (pressed) {
    // The scan code names the physical key, so a release finds its press even if Shift changed the
    // Qt key in between. Repeats of a held key insert the same code again and still go on as
    // key_down, and a single release clears it.
    held_keys_.insert(native.nativeScanCode());
  } else if (native.isAutoRepeat() || held_keys_.erase(native.nativeScanCode()) == 0) {
    // Enter acts on its release, so the one that closed the error box or started the program must not count here.
    return;
  }

  event made = make_event(pressed ? event_kind::key_down : event_kind::key_up, native);
  made.key = key_of(native.key());
  // X11 reports the modifiers as they were before the event.
  if (made.key == key::shift) made.modifiers.shift = pressed;
  if (made.key == key::control) made.modifiers.control = pressed;
  if (made.key == key::alt) made.modifiers.alt = pressed;
  emit_(made);
  if (!pressed) return;

  made.kind = event_kind::character;
  if (made.key == key::enter) {
    // Enter's own text is a control character, which translate_text would drop. It is emitted here
    // even while Control or Alt is held.
    made.character = U'\r';
    emit_(std::move(made));
  } else if (!made.modifiers.control && !made.modifiers.alt) {
    translate_text(native.text(), std::move(made));
  }
}

void input_translator::translate_text(const QString& text, event typed) {
  // Going by whole code points makes a character outside the basic plane, which takes two QChars,
  // one event.
  for (const char32_t character : text.toStdU32String()) {
    typed.character = character;
    // Backspace, Tab and Escape carry control characters as their text; they count as keys, not as
    // typing.
    if (QChar::category(character) != QChar::Other_Control) emit_(typed);
  }
}

void input_translator::translate_drop(const QDropEvent& native) {
  // A drop carries only a place in the window, so the screen position is worked out first, and
  // make_event derives both positions from it.
  pointer_ = from_qt(window_.mapToGlobal(native.position().toPoint()));
  event made = make_event(event_kind::drop);
  made.files = local_files(native.mimeData()->data(uri_list_type).toStdString());
  // Files that are not on this machine are already left out, and a drop with none left emits
  // nothing.
  if (!made.files.empty()) emit_(std::move(made));
}

}  // namespace orvin::platform
