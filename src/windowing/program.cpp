/*
 * Ties the application object to the hooks of the look and the core, and works the help panel and
 * some settings through it. The first `tbasicprg1` made claims `first_program` and installs the
 * hooks, and its destructor takes them out again. The help panel goes through `application_object`
 * instead, which is set only once the system and the main window exist.
 */
#include "windowing/program.h"

#include <algorithm>

#include "core/system/directives.h"
#include "core/system/hooks.h"
#include "core/system/main_loop.h"
#include "core/system/shell.h"
#include "look/applied.h"
#include "look/hooks.h"
#include "look/settings.h"
#include "windowing/panels/title_bar/head.h"
#include "windowing/panels/window_factories.h"
#include "windowing/screen_metrics.h"
#include "windowing/system.h"

namespace orvin {
namespace {

tbasicprg1* first_program = nullptr;

/// The program object, while it is a `tbasicprg2` whose main window is whole.
tbasicprg2* application_object = nullptr;

extent within_work_area(extent size) {
  // With 1920 pixels of room, a width of 3000 becomes 1824. A work area without size gives 0, not
  // a negative length.
  const auto capped = [](int length, int room) { return std::min(length, std::max(room, 1) * 95 / 100); };
  return {capped(size.width, workareawidth()), capped(size.height, workareaheight())};
}

}  // namespace

tbasicprg1::tbasicprg1() {
  if (!mainentered()) showerror("[000] Init failed");
  if (first_program != nullptr) return;
  first_program = this;
  // One hook captures `this`, so the destructor has to clear it before the object is gone.
  set_look_hooks({.show_help_panel = showhelppanel, .save_program_settings = [this] { saveprgsettings(); }});
  corehooks().toggle_help_panel = [] { showhelppanel(!applied().help_show); };
}

tbasicprg1::~tbasicprg1() {
  if (first_program != this) return;
  first_program = nullptr;
  set_look_hooks({});
  corehooks().toggle_help_panel = nullptr;
}

tbasicsystem* tbasicprg1::system() {
  showerror("No system");
  return nullptr;
}

tbasicprg2::tbasicprg2(int required_version, platform::window& host, extent size)
    : system_(std::make_unique<tbasicsystem>(required_version, host, within_work_area(size))),
      mainwindow_(newmainwindow(*system_)) {
  mainwindow_.head().setfocus();
  if (first_program == this) application_object = this;
}

tbasicprg2::~tbasicprg2() {
  // This runs before the members are destroyed, so a `showhelppanel` called while the windows are
  // being freed returns at once.
  if (application_object == this) application_object = nullptr;
}

void tbasicprg2::aftercreate() {
  showhelppanel(applied().help_show);
}

void tbasicprg2::hooktick() {
  system_->setapphook([this] { tick(); });
}

tbasicprg1* program_object() {
  return first_program;
}

void showhelppanel(bool show) {
  if (application_object == nullptr) return;
  tbasicscroll& window = application_object->mainwindow();
  if (show) window.sidehelp();
  if (window.hassidehelp()) window.showside(show);
  window.setsideplacement(applied().help_max);

  // At startup `aftercreate` passes the stored value itself, so nothing is saved then.
  if (show == applied().help_show || !syssettingsloaded()) return;
  syssettings().setbool("help.show", show);
  applyandsavesettings();
}

void showhelp() {
  runshelldirective("showhelp");
}

void toggle_setting(std::string_view key) {
  syssettings().setbool(key, !syssettings().getbool(key));
  applyandsavesettings();
}

void resetzoom() {
  syssettings().setint("zoom", 0);
  applyandsavesettings();
}

}  // namespace orvin
