#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/containers/bytes.h"
#include "core/containers/tstr8.h"
#include "core/icon_id.h"
#include "duzareze/record.h"
#include "platform/geometry.h"

// The ready-made modal dialogs. Each has a button that presses itself after a while, so an unattended one always ends.
// All texts are display text, and an empty caption stands for the usual one. Sizes are before the interface zoom.
namespace orvin {

class tbasicscroll;
class tbasicsystem;

/// The empty, centred window that these dialogs are built in, for others of the same look. `size` is in pixels.
/// The caller frees it: see `scoped_control`.
tbasicscroll& new_standard_dialog(tbasicsystem& system, extent size, icon_id icon, std::string_view caption);

struct answer_buttons {
  std::string_view cancel_caption = {};
  std::string_view ok_caption = {};
};

/// After how many seconds each button presses itself; at 0, never.
struct answer_timeouts {
  int cancel_seconds = 0;
  int ok_seconds = 0;
};

/// Puts OK and Cancel on a dialog's bottom bar.
void add_answer_buttons(tbasicscroll& dialog, const answer_buttons& buttons, answer_timeouts timeouts);

struct query_options {
  icon_id icon = icon_id::none;
  std::string_view caption = {};
  std::string_view prompt = {};
  std::string_view hint = {};
  answer_buttons buttons = {};
  int width_percent = 0;  ///< of the usual width; 0 is 100
};

/// Asks for one line of text, starting from `text`. Nothing on Cancel.
[[nodiscard]] std::optional<std::string> query(tbasicsystem& system, std::string_view text,
                                               const query_options& options);

struct text_dialog_options {
  wrap_mode wrapstyle = wrap_mode::view;
  bool stripes = false;
  bool readonly = false;
  std::string_view caption = {};
  std::string_view hint = {};
  answer_buttons buttons = {};
};

/// Each shows a text in a plain-text editor, and gives the edited text. Nothing on Cancel.
[[nodiscard]] std::optional<tstr8> textdialog(tbasicsystem& system, byte_view text, const text_dialog_options& options);
[[nodiscard]] std::optional<std::string> edittext(tbasicsystem& system, std::string_view text,
                                                  const text_dialog_options& options);

inline constexpr extent normal_message_size = {350, 200};
inline constexpr extent large_message_size = {550, 320};
inline constexpr int message_seconds = 60;

struct question_options {
  answer_buttons buttons = {};
  extent size = normal_message_size;
  answer_timeouts timeouts = {.cancel_seconds = message_seconds};
};

/// The question box. True on OK.
[[nodiscard]] bool querymessage(tbasicsystem& system, std::string_view message, const question_options& options);
[[nodiscard]] inline bool ask(tbasicsystem& system, std::string_view message) {
  return querymessage(system, message, {});
}

struct message_options {
  std::string_view caption = {};
  std::string_view close_caption = {};
  extent size = normal_message_size;
  int seconds = message_seconds;
};

/// The error box. True when its button or Enter closed it.
bool messagebox(tbasicsystem& system, std::string_view message, const message_options& options);
inline bool showerror(tbasicsystem& system, std::string_view message) {
  return messagebox(system, message, {});
}

}  // namespace orvin
