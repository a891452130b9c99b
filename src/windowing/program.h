#pragma once

#include <memory>
#include <string_view>

#include "core/tracking.h"
#include "platform/geometry.h"

namespace orvin {

namespace platform {
class window;
}

class tbasicscroll;
class tbasicsystem;

/// The base of a program's one application object. It is made once the main loop has been entered.
class tbasicprg1 {
public:
  tbasicprg1();
  virtual ~tbasicprg1();
  tbasicprg1(const tbasicprg1&) = delete;
  tbasicprg1& operator=(const tbasicprg1&) = delete;

  /// Its creator calls this once, right after construction.
  virtual void aftercreate() {}

  /// The program's window system. The base has none: it shows "No system" and gives null.
  [[nodiscard]] virtual tbasicsystem* system();

  /// Called when all settings are saved, for the program to save its own.
  virtual void saveprgsettings() {}

private:
  [[no_unique_address]] instance_counter<object_kind::basicprg> counter_;
};

/// An application object with a window system and a main window.
class tbasicprg2 : public tbasicprg1 {
public:
  /// `size` is before the interface zoom, and is cut down to 95 % of the work area. The host must outlive the object.
  tbasicprg2(int required_version, platform::window& host, extent size);
  ~tbasicprg2() override;

  /// Shows the help panel if it was showing when the program last ended.
  void aftercreate() override;

  /// Never null.
  [[nodiscard]] tbasicsystem* system() override { return system_.get(); }
  [[nodiscard]] tbasicscroll& mainwindow() const { return mainwindow_; }

protected:
  /// From now on `tick` runs after every step of the system timer.
  void hooktick();
  virtual void tick() {}

private:
  std::unique_ptr<tbasicsystem> system_;
  tbasicscroll& mainwindow_;
};

/// The application object that was made first, for as long as it lives; else null.
[[nodiscard]] tbasicprg1* program_object();

/// Shows or hides the built-in help beside the program's main window, and stores that as the setting "help.show".
void showhelppanel(bool show);

/// Shows the help panel when it is hidden, and hides it when it is shown.
void showhelp();

/// Switches an on/off system setting over, and applies and saves the settings.
void toggle_setting(std::string_view key);

/// Returns the zoom to automatic, and applies and saves the settings.
void resetzoom();

}  // namespace orvin
