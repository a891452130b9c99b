#pragma once

#include "core/tracking.h"

namespace orvin {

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

/// The application object that was made first, for as long as it lives; else null.
[[nodiscard]] tbasicprg1* program_object();

}  // namespace orvin
