#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/containers/bytes.h"
#include "core/containers/tstr8.h"
#include "windowing/keys.h"

namespace orvin {

/// Somebody in front of the program, who goes by what is on the screen. Each step first waits for what it needs.
class user {
public:
  virtual ~user() = default;

  /// The user's home, which ends in "/".
  [[nodiscard]] virtual std::string home() = 0;

  virtual void start(const std::vector<std::string>& arguments) = 0;
  /// Closes the window by its button, and waits until the program has ended.
  virtual void quit() = 0;

  /// Waits until the caption is on the screen.
  virtual void see(const std::string& caption) = 0;
  /// Waits until the middle of the window shows what it should.
  virtual void see_picture() = 0;
  virtual void click(const std::string& caption) = 0;
  /// Replaces the text of the field that has the focus.
  virtual void retype(const std::string& text) = 0;
  /// Enter, Esc or Page Up.
  virtual void press(key_code key) = 0;
  /// Drags a file into the middle of the window.
  virtual void drop(const std::string& file) = 0;

  /// The file that the web browser was last asked to show; empty when there was none.
  [[nodiscard]] virtual std::string browsed() = 0;

  /// Another program copies a picture, or pastes one.
  virtual void offer_png(byte_view png) = 0;
  [[nodiscard]] virtual tstr8 take_png() = 0;

  /// Waits for something to happen outside the window; false when it does not.
  [[nodiscard]] virtual bool sees_that(const std::function<bool()>& condition) = 0;
};

/// Plays a scene twice. The rehearsal runs under the interface driver, and notes where each caption is and how it
/// looks. The performance runs the real program on an X server with a window manager: it waits until the screen looks
/// that way at that place, and then acts with xdotool and xclip. So a scene holds neither coordinates nor pauses.
void play(const std::function<void(user&)>& scene);

}  // namespace orvin
